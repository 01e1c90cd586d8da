/*
 * Drives a window without a screen: input goes into WindowRoot, then the clock's jobs and the
 * window's frames run until both settle, and reads take the settled result. Operations that change
 * the window run inside act(), which may nest, so a click made of three pointer events still
 * counts as one act. Queries walk the element tree or the accessibility tree, depending on their
 * kind, and give raw pointers into the present trees. Handles for tests therefore keep the query
 * and an index, and search again.
 */
#include "Platform/UI/Testing/TestHost.h"

#include <algorithm>
#include <functional>

#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/Extension/TextElement.h"
#include "Platform/UI/Rasterizer.h"
#include "Platform/UI/Testing/internal/TestHostSupport.h"
#include "Platform/UI/TextEngine.h"
#include "Platform/UI/internal/AccessibilityElements.h"
#include "Platform/UI/internal/ImageElement.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui {

// The tree helpers of internal/TestHostSupport.h.
using namespace detail;

namespace detail {

// Climbs from the element towards the root until an ancestor has a node in the accessibility tree,
// so an element without a node of its own yields that of its closest container. An id that the
// tree does not hold is passed over and the climb goes on. Null when nothing on the way has a
// node. It does not update the window first.
const AccessibilityNode* nodeFor(TestHost& host, Element* element) {
    detail::WindowState& state = host.window().state();
    const AccessibilityTree& tree = state.accessibilityTree();
    for (Element* e = element; e; e = e->parent())
        if (const auto id = state.nodeOfElement(*e))
            if (const auto* node = findNode(tree.root, id)) return node;
    return nullptr;
}

}  // namespace detail

// --- Queries ----------------------------------------------------------------------------------

Query byId(std::string identifier) { return {Query::Kind::identifier, std::move(identifier)}; }
Query byLabel(std::string label) { return {Query::Kind::label, std::move(label)}; }
Query byText(std::string text) { return {Query::Kind::text, std::move(text)}; }
Query bySymbol(std::string name) { return {Query::Kind::symbol, std::move(name)}; }
Query byRole(AccessibilityRole role) {
    Query query{Query::Kind::role};
    query.role = role;
    return query;
}

// The ancestor is copied, so it need not outlive the result. A second call replaces the first
// scope instead of adding to it: for an a inside b inside c, write a.within(b.within(c)).
Query Query::within(const Query& ancestor) const {
    Query scoped = *this;
    scoped.scope = std::make_shared<const Query>(ancestor);
    return scoped;
}

std::string Query::description() const {
    std::string text;
    switch (kind) {
        case Kind::identifier: text = "id \"" + value + "\""; break;
        case Kind::label: text = "label \"" + value + "\""; break;
        case Kind::text: text = "text \"" + value + "\""; break;
        case Kind::role: text = "role " + roleName(role); break;
        case Kind::symbol: text = "symbol \"" + value + "\""; break;
    }
    // Scopes are spelled out recursively, innermost query first:
    // byId("row").within(byLabel("List")) reads id "row" within label "List".
    if (scope) text += " within " + scope->description();
    return text;
}

// Settles the window before searching, so the pointers returned belong to the current trees. Use
// them before the next update, which may drop the elements they lead to.
std::vector<TestHost::Match> TestHost::matches(const Query& query) {
    update();
    detail::WindowState& state = window_->state();
    std::vector<Match> result;
    Element* scope = nullptr;
    if (query.scope) {
        // Only the scope's first match is searched, even when several elements fit it. A scope
        // that matches nothing gives an empty result, not a search of the whole window.
        scope = match(*query.scope, 0).element;
        if (!scope) return result;
    }
    const AccessibilityTree& tree = state.accessibilityTree();
    auto accept = [&](Element* element, const AccessibilityNode* node) {
        if (scope && !isWithin(element, scope)) return;
        result.push_back({element, node});
    };
    auto roots = [&](auto&& visit) {
        if (state.root) visitElements(*state.root, visit);
    };
    switch (query.kind) {
        case Query::Kind::identifier: {
            auto visit = [&](Element& e) {
                const auto* modifier = dynamic_cast<const detail::AccessibilityModifierElement*>(&e);
                // The identifier sits on the modifier element, so that element is the match, not
                // the view it wraps. Its node may be null.
                if (modifier && modifier->identifier() && *modifier->identifier() == query.value)
                    accept(&e, findNode(tree.root, state.nodeOfElement(e)));
            };
            roots(visit);
            break;
        }
        case Query::Kind::text: {
            auto visit = [&](Element& e) {
                // The whole string must be equal; part of a text does not match. The match has no
                // node, but nodeFor() can look for one from the element.
                if (auto* text = dynamic_cast<detail::TextElement*>(&e); text && text->plainText() == query.value)
                    accept(&e, nullptr);
            };
            roots(visit);
            break;
        }
        case Query::Kind::symbol: {
            auto visit = [&](Element& e) {
                if (auto* image = dynamic_cast<detail::ImageElement*>(&e);
                    image && image->data().symbolName() == query.value)
                    accept(&e, nullptr);
            };
            roots(visit);
            break;
        }
        case Query::Kind::label:
        case Query::Kind::role: {
            auto visit = [&](const AccessibilityNode& node) {
                const bool isMatch =
                    query.kind == Query::Kind::label ? node.label == query.value : node.role == query.role;
                // The id is the way back from a node to its element, so nodes with id 0 cannot be
                // acted on and are left out.
                if (isMatch && node.elementId != 0) accept(state.elementOfNode(node.elementId), &node);
            };
            // The walk begins at the root's children, so the root node itself is never a match for
            // a label or role.
            for (const auto& child : tree.root.children) visitNodes(child, visit);
            break;
        }
    }
    return result;
}

// An index past the last match gives a Match with null pointers and does not throw, which is how a
// missing element is told from a found one.
TestHost::Match TestHost::match(const Query& query, std::size_t index) {
    auto found = matches(query);
    return index < found.size() ? found[index] : Match{};
}

TestElement TestHost::find(const Query& query, std::size_t index) { return TestElement(*this, query, index); }

std::size_t TestHost::count(const Query& query) { return matches(query).size(); }

// Each handle holds a position, not an element. If A, B and C match and A later goes away, the
// handle with index 1 finds C, no longer B.
std::vector<TestElement> TestHost::findAll(const Query& query) {
    std::vector<TestElement> all;
    const std::size_t n = count(query);
    for (std::size_t i = 0; i < n; ++i) all.emplace_back(*this, query, i);
    return all;
}

// --- Host ------------------------------------------------------------------------------------------

TestHost::TestHost(View root) : TestHost(std::move(root), Options{}) {}

// The services are installed before the window is built, and size, key state and environment are
// set before the first update, so the first settled frame already has them. This update is not an
// act, so checksUpdates does not compare it.
TestHost::TestHost(View root, Options options)
    : clock_(std::make_unique<fnd::TestClock>()), checksUpdates_(options.checksUpdates) {
    installation_ = std::make_unique<WindowServices::Installation>(*this);
    auto engine = options.textEngine ? options.textEngine : std::make_shared<FixedMetricsTextEngine>();
    window_ = std::make_unique<WindowRoot>(std::move(root), engine, *this);
    window_->setSize(options.size);
    window_->setIsKeyWindow(options.isKeyWindow);
    if (options.environment) window_->updateEnvironment(options.environment);
    update();
}

TestHost::~TestHost() {
    // Left to themselves, members are destroyed in reverse order of declaration, which would
    // remove installation_ before window_. Resetting by hand tears the window down while its
    // services are still installed.
    window_.reset();
    installation_.reset();
}

void TestHost::update() {
    // A job can make a frame necessary and a frame can schedule new jobs, so the two alternate
    // until no frame is needed. The limit keeps a view that asks for another frame every time from
    // hanging the test: after 32 rounds the loop ends without an error.
    for (int round = 0; round < 32; ++round) {
        clock_->runUntilIdle();
        if (!window_->needsFrame()) break;
        window_->update();
        bodiesEvaluated_ += window_->statistics().bodiesEvaluated;
    }
}

void TestHost::advance(std::chrono::duration<double> duration) {
    act([&] {
        // Settles first, so that timers started by pending work count from before the jump. The
        // second update shows what the jump brought about.
        update();
        clock_->advance(std::chrono::duration_cast<fnd::Duration>(duration));
        update();
    });
}

void TestHost::setSize(Size size) {
    act([&] {
        window_->setSize(size);
        update();
    });
}

void TestHost::updateEnvironment(const std::function<void(EnvironmentValues&)>& change) {
    act([&] {
        window_->updateEnvironment(change);
        update();
    });
}

void TestHost::setRootView(View root) {
    act([&] {
        window_->setRootView(std::move(root));
        update();
    });
}

void TestHost::sendPointer(const PointerEvent& event) {
    act([&] {
        // Earlier changes are laid out before the event is delivered, so it meets the current
        // frames and not stale ones.
        update();
        pointer_ = event.location;
        window_->handlePointer(event);
        update();
    });
}

// The pointer moves to the location before pressing, so hovering takes effect first. The count is
// only written on the events: clickCount 2 sends one press and release marked 2, not two presses.
void TestHost::click(Point location, int clickCount, EventModifiers modifiers) {
    act([&] {
        sendPointer({PointerEvent::Kind::moved, location, PointerButton::primary, clickCount, modifiers});
        sendPointer({PointerEvent::Kind::down, location, PointerButton::primary, clickCount, modifiers});
        sendPointer({PointerEvent::Kind::up, location, PointerButton::primary, clickCount, modifiers});
    });
}

void TestHost::movePointer(Point location) {
    sendPointer({PointerEvent::Kind::moved, location, PointerButton::primary, 1, {}});
}

void TestHost::scroll(Point location, double deltaX, double deltaY, EventModifiers modifiers) {
    act([&] {
        update();
        window_->handleScroll({location, deltaX, deltaY, modifiers});
        update();
    });
}

void TestHost::magnify(Point location, double magnification, double rotation, int steps) {
    act([&] {
        update();
        // Anything below 1 becomes one step, which also keeps the divisions below from dividing by
        // zero. A magnification of 0.5 in 5 steps sends five events of 0.1.
        steps = std::max(1, steps);
        window_->beginMagnify(location);
        for (int step = 0; step < steps; ++step) {
            window_->handleMagnify({location, magnification / steps, rotation / steps});
            update();
        }
        window_->endMagnify();
        update();
    });
}

void TestHost::pressKey(KeyEquivalent key, EventModifiers modifiers) { holdKey(key, modifiers, 0); }

void TestHost::holdKey(KeyEquivalent key, EventModifiers modifiers, int repeats) {
    act([&] { sendKey(key, modifiers, repeats); });
}

void TestHost::sendKey(KeyEquivalent key, EventModifiers modifiers, int repeats) {
    update();
    // Characters from 0x20 up to just below 0xF700 carry their own text, and the rest carry an
    // empty string: 0x61 sends "a", 0x09 sends none.
    KeyEvent event{KeyEvent::Phase::down, key,
                   key.character < 0xF700 && key.character >= 0x20 ? fnd::encodeUtf8(key.character) : "", modifiers};
    // The bound is inclusive because pass 0 is the press itself: repeats = 2 sends one down and
    // two repeat events, and 0 is a plain key press.
    for (int i = 0; i <= repeats; ++i) {
        if (i > 0) {
            update();
            event.phase = KeyEvent::Phase::repeat;
        }
        if (!window_->handleKey(event)) {
            // Unhandled keys reach the menu bar's shortcuts.
            const auto menus = this->menus();
            // The item points into the local menus, which must stay alive until the action
            // returns. They are fetched anew on each unhandled pass, so a repeat sees what the
            // previous action changed.
            if (const CommandItem* item = Commands::matching(menus, event); item && item->action) item->action();
        }
    }
    // The release goes to the window alone; menu shortcuts run on the press and its repeats.
    event.phase = KeyEvent::Phase::up;
    window_->handleKey(event);
    update();
}

void TestHost::typeText(const std::string& text) {
    act([&] {
        for (const std::string& grapheme : fnd::graphemes(text)) {
            // Each grapheme meets the state the previous one left, so a view that rewrites its
            // text or moves focus while typing is up to date before the next arrives.
            update();
            window_->handleTextInput(TextInputEvent{grapheme, {}, 0});
        }
        update();
    });
}

void TestHost::composeText(const std::string& composition, int cursor) {
    act([&] {
        update();
        window_->handleTextInput(TextInputEvent{{}, composition, cursor});
        update();
    });
}

void TestHost::pressTab(bool backwards) {
    pressKey(KeyEquivalent::tab, backwards ? EventModifiers::shift : EventModifiers::none);
}

void TestHost::dismissPresentation() { pressKey(KeyEquivalent::escape); }

void TestHost::setCommands(Commands commands) { commands_ = std::move(commands); }

std::vector<CommandMenu> TestHost::menus() {
    update();
    // Commands see the focused view's values only while the window is key; otherwise they are
    // built from an empty set.
    return commands_.menus(window_->isKeyWindow() ? window_->focusedValues() : FocusedValues{});
}

std::optional<CommandItem> TestHost::menuItem(const std::vector<std::string>& path) {
    const auto all = menus();
    const CommandItem* item = Commands::find(all, path);
    // Returned as a copy, because the pointer leads into a local vector that ends with this call.
    return item ? std::optional<CommandItem>(*item) : std::nullopt;
}

bool TestHost::chooseMenuItem(const std::vector<std::string>& path) {
    const auto item = menuItem(path);
    // An item with no action is refused like a missing or disabled one, so true means that an
    // action ran.
    if (!item || !item->isEnabled || !item->action) return false;
    act([&] {
        item->action();
        update();
    });
    return true;
}

bool TestHost::openURL(const std::string& url) {
    // Recorded before the result is chosen, so a test that makes opening fail still sees the
    // attempt.
    openedURLs_.push_back(url);
    return opensURLs_;
}

void TestHost::announce(const std::string& text, AnnouncementPriority priority) {
    announcements_.push_back({text, priority});
}

// The reference leads to the window's own list. Copy it to compare the drawing before and after an
// act.
const DisplayList& TestHost::displayList() {
    update();
    return window_->displayList();
}

std::string TestHost::dumpLayout() {
    update();
    return window_->dumpLayout();
}

const AccessibilityTree& TestHost::accessibilityTree() {
    update();
    return window_->accessibilityTree();
}

std::string TestHost::dumpAccessibility() { return accessibilityTree().dump(); }

Bitmap TestHost::capture(double scale) {
    if (!rasterizer_) throw TestHostError("TestHost: no rasterizer set for capture");
    // displayList() settles the window, so the picture needs no separate update.
    return rasterizer_->render(displayList(), window_->size(), scale);
}

std::vector<std::uint8_t> TestHost::capturePng(double scale) {
    if (!rasterizer_) throw TestHostError("TestHost: no rasterizer set for capture");
    return rasterizer_->renderPng(displayList(), window_->size(), scale);
}

}  // namespace ui
