/*
 * Turns views that only hold other views into child elements. Components and modifiers evaluate a
 * body and reconcile it with their single child, groups match children by position, and ForEach
 * matches them by id. Apart from evaluation, distribute() rewrites a group or ForEach so that a
 * function applies to its members rather than to the whole.
 */
#include "Platform/UI/Extension/ContainerElements.h"

#include <unordered_set>

#include "Platform/UI/Extension/Evaluation.h"
#include "Platform/UI/Extension/Modifier.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

void ComponentElement::update(Evaluation& evaluation) {
    Context cx(*this, evaluation);
    View body = nodeAs<ComponentNodeBase>().evaluateBody(cx);
    evaluation.statistics().bodiesEvaluated++;
    // An unchanged kind of body keeps the child element and its state; an empty body removes it.
    reconcileOnlyChild(body, environment(), evaluation);
}

void ModifierBodyElement::update(Evaluation& evaluation) {
    Context cx(*this, evaluation);
    const auto& modifierNode = nodeAs<ModifierNodeBase>();
    View body = modifierNode.evaluateBody(cx, modifierNode.content());
    evaluation.statistics().bodiesEvaluated++;
    reconcileOnlyChild(body, environment(), evaluation);
}

std::unique_ptr<Element> ComponentNodeBase::makeElement() const { return std::make_unique<ComponentElement>(); }

std::unique_ptr<Element> ModifierNodeBase::makeElement() const { return std::make_unique<ModifierBodyElement>(); }

// Position decides identity: when A, B, C becomes A, C, the third element is removed and C is
// reconciled with the one B had.
void GroupElement::update(Evaluation& evaluation) { reconcileChildren(data(), environment(), evaluation); }

// With old ids a, b, c and new ids c, a, a, the elements of c and a are reused in the new order,
// the second a is skipped, and b is left over to be removed.
void ForEachElement::update(Evaluation& evaluation) {
    const ForEachSource& source = *data();
    const std::size_t count = source.count();
    std::vector<std::unique_ptr<Element>> old = takeChildren();
    // Where each old id's view stands among the old children.
    std::unordered_map<AnyHashable, std::size_t> previous;
    previous.reserve(old.size());
    // Ids are moved out here, so `ids_` is not usable until it is replaced at the end. Null
    // children, left by empty views, have nothing to reuse.
    for (std::size_t i = 0; i < old.size(); ++i)
        if (old[i]) previous.emplace(std::move(ids_[i]), i);
    std::vector<std::unique_ptr<Element>> next;
    std::vector<AnyHashable> nextIds;
    next.reserve(count);
    nextIds.reserve(count);
    std::unordered_set<AnyHashable> seen;
    seen.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        AnyHashable id = source.id(i);
        if (!seen.insert(id).second) continue;  // a repeated id shares the first one's identity
        std::unique_ptr<Element> existing;
        if (auto found = previous.find(id); found != previous.end()) {
            // The emptied slot tells the removal loop below that this element lives on.
            existing = std::move(old[found->second]);
            previous.erase(found);
        }
        // An empty view gives a null child, still pushed along with its id, so that both lists
        // stay parallel.
        next.push_back(reconcileChild(std::move(existing), source.view(i), *this, environment(), evaluation));
        nextIds.push_back(std::move(id));
    }
    // Views whose ids left the collection disappear, in their old order.
    for (auto& child : old)
        if (child) removeElement(std::move(child), evaluation);
    replaceChildren(std::move(next));
    ids_ = std::move(nextIds);
}

namespace {
// A ForEach source whose views are modified by a function.
class ModifiedSource final : public ForEachSource {
public:
    ModifiedSource(std::shared_ptr<const ForEachSource> base, std::function<View(const View&)> modify)
        : base_(std::move(base)), modify_(std::move(modify)) {}
    std::size_t count() const override { return base_->count(); }
    AnyHashable id(std::size_t index) const override { return base_->id(index); }
    // Runs the function when a view is asked for, while count and ids pass through unchanged:
    // modified views keep the identity of their items.
    View view(std::size_t index) const override { return modify_(base_->view(index)); }

private:
    std::shared_ptr<const ForEachSource> base_;
    std::function<View(const View&)> modify_;
};
}  // namespace

// Looks at the outermost node only: a component whose body is a group counts as a single view.
bool isDistributable(const View& content) {
    const ViewNode* node = content.node().get();
    return nodeAs<GroupElement>(node) || nodeAs<ForEachElement>(node);
}

// Nested groups are entered and keep their shape, so Group(A, Group(B, empty)) becomes Group(m(A),
// Group(m(B), empty)). Empty members stay unmodified in their place, which keeps the positions of
// those after them.
View distribute(const View& content, const std::function<View(const View&)>& modify) {
    if (content.isEmpty()) return content;
    if (const auto* group = nodeAs<GroupElement>(content.node().get())) {
        std::vector<View> members;
        members.reserve(group->data.size());
        for (const View& member : group->data)
            members.push_back(member.isEmpty() ? member : distribute(member, modify));
        return GroupElement::make(std::move(members));
    }
    // Items are not produced here but later, by the element's update. Each item's view is then
    // modified whole, even when it is itself a group.
    if (const auto* forEach = nodeAs<ForEachElement>(content.node().get()))
        return ForEachElement::make(std::make_shared<const ModifiedSource>(forEach->data, modify));
    return modify(content);
}

}  // namespace ui::detail

namespace ui {

Group::Group(std::vector<View> children) : View(detail::GroupElement::make(std::move(children))) {}

// The source must not be null: each update asks it again for its count, ids and views.
ForEach::ForEach(std::shared_ptr<const detail::ForEachSource> source)
    : View(detail::ForEachElement::make(std::move(source))) {}

}  // namespace ui
