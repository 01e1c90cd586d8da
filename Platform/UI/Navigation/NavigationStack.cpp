/*
 * Builds a stack of screens from a list of values: the root view at depth 0 and one screen for
 * each value, laid in a ZStack where just the last is shown. An update turns the path into
 * screens, then gathers the destinations they declare and builds again if their number changed.
 * Screens push through a context in the environment and go back through a callback that knows
 * their depth. Both end in the caller's path when there is one, or else in the element's own path,
 * and then the element is marked dirty.
 */
#include "Platform/UI/Navigation/NavigationStack.h"

#include "Platform/UI/Component.h"
#include "Platform/UI/Extension/BuildAgain.h"
#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/Extension/ShownWhen.h"
#include "Platform/UI/Navigation/internal/NavigationContext.h"
#include "Platform/UI/Navigation/internal/NavigationItems.h"
#include "Platform/UI/Navigation/internal/NavigationScreen.h"
#include "Platform/UI/Stacks.h"

namespace ui {

namespace {

using navigation::NavigationContext;
using navigation::NavigationContextKey;

// A pushed view in a stack's own path.
struct PushedView {
    // Comes from a counter that goes up with each pushed view, so pushing the same view twice
    // gives two different path values.
    int id = 0;
    friend bool operator==(const PushedView&, const PushedView&) = default;
};

}  // namespace

}  // namespace ui

// A std template cannot be specialized inside namespace ui, so the namespace is closed and
// reopened around this.
template <>
struct std::hash<ui::PushedView> {
    std::size_t operator()(const ui::PushedView& value) const { return std::hash<int>{}(value.id); }
};

namespace ui {

namespace {

struct StackData {
    std::optional<detail::NavigationPathAccess> path;
    View root;
};

class NavigationStackElement final
    : public detail::DataElement<NavigationStackElement, StackData, detail::WrapperElement> {
public:
    std::string dumpName() const override { return "NavigationStack"; }

    void update(detail::Evaluation& evaluation) override {
        rebuild(evaluation);
        // Destinations may be declared by screens only now built: build again if new ones came.
        const std::size_t known = destinations_.size();
        destinations_ = navigation::collectItems(*this, navigation::ItemScope::stack).destinations;
        // On a first update with two destinations found, 0 differs from 2 and the screens are
        // built again; without that, a path that already holds values would show empty screens.
        if (destinations_.size() != known) detail::buildAgain(evaluation, [&] { rebuild(evaluation); });
    }

private:
    std::vector<AnyHashable> values() const { return data().path ? data().path->values() : ownPath_; }

    // Pushed views are looked up by id alone and do not reach the declared destinations. Other
    // values go to the destinations in order until one returns a view.
    std::optional<View> destination(const AnyHashable& value) const {
        if (const PushedView* pushed = value.as<PushedView>()) {
            for (const auto& [id, view] : pushedViews_)
                if (id == pushed->id) return view;
            return std::nullopt;
        }
        for (const auto& destination : destinations_)
            if (auto view = destination(value)) return view;
        return std::nullopt;
    }

    void rebuild(detail::Evaluation& evaluation) {
        const std::vector<AnyHashable> path = values();
        auto context = std::make_shared<NavigationContext>();
        // The context is shared with the screens and may outlive this element, so each callback
        // checks the lifetime token before it touches `this`.
        context->push = [this, alive = lifetime().token()](const AnyHashable& value) {
            if (!alive.expired()) push(value);
        };
        context->pushView = [this, alive = lifetime().token()](const View& view) {
            if (alive.expired() || data().path) return;
            // The view is stored before its value is pushed, so the next build can find it by id.
            pushedViews_.emplace_back(++nextViewId_, view);
            push(AnyHashable(PushedView{nextViewId_}));
        };
        std::vector<View> levels;
        // Runs once more than the path has values: a path of 2 gives depth 0 for the root, then
        // depths 1 and 2 for path[0] and path[1], with 2 on top.
        for (std::size_t depth = 0; depth <= path.size(); ++depth) {
            const bool isTop = depth == path.size();
            View content = depth == 0 ? data().root : destination(path[depth - 1]).value_or(View());
            std::function<void()> back;
            if (depth > 0)
                back = [this, alive = lifetime().token(), depth] {
                    // Cuts to a fixed length instead of removing one value: from depth 2 the path
                    // becomes 1 long, however often this runs.
                    if (!alive.expired()) truncate(depth - 1);
                };
            View screen = navigation::navigationScreen({.content = content, .back = back, .isTopmost = isTop});
            if (depth > 0) screen = screen.id(path[depth - 1]);
            // Screens below the top keep their state but are not shown.
            levels.push_back(detail::shownWhen(screen, isTop));
        }
        updateContent(evaluation,
                      ZStack(Alignment::topLeading, std::move(levels)).environment<NavigationContextKey>(context));
    }

    void push(const AnyHashable& value) {
        if (data().path) {
            data().path->append(value);
        } else {
            ownPath_.push_back(value);
            markDirty();
        }
    }

    void truncate(std::size_t length) {
        if (data().path) {
            data().path->truncate(length);
            return;
        }
        // The check keeps resize from growing the path with empty values.
        if (length < ownPath_.size()) ownPath_.resize(length);
        // Runs after the cut, to let go of views whose id has left the path: with ids 1 and 2 cut
        // to length 1, view 2 goes.
        std::erase_if(pushedViews_, [this](const auto& entry) {
            return std::none_of(ownPath_.begin(), ownPath_.end(), [&](const AnyHashable& v) {
                const PushedView* pushed = v.as<PushedView>();
                return pushed && pushed->id == entry.first;
            });
        });
        markDirty();
    }

    std::vector<navigation::DestinationFunction> destinations_;
    std::vector<AnyHashable> ownPath_;
    std::vector<std::pair<int, View>> pushedViews_;
    int nextViewId_ = 0;
    navigation::ContainerPresence presence_;
};

[[maybe_unused]] const bool isNavigationStackElementRegistered =
    navigation::registerContainerType(typeTag<NavigationStackElement>, navigation::ContainerKind::stack);

}  // namespace

namespace detail {

View navigationStack(std::optional<NavigationPathAccess> path, View root) {
    return NavigationStackElement::make(StackData{std::move(path), std::move(root)});
}

View navigationDestination(const View& content, std::function<std::optional<View>(const AnyHashable&)> destination) {
    return navigation::navigationItem(
        content, {.kind = navigation::NavigationItem::Kind::destination, .destination = std::move(destination)});
}

}  // namespace detail

NavigationStack::NavigationStack(View root) : View(detail::navigationStack(std::nullopt, std::move(root))) {}

}  // namespace ui
