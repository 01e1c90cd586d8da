// The editing operations of a playground document. Each checks every refusal before it
// changes anything, so a refused edit leaves the document as it was.

#include <algorithm>

#include "PelyxStudioKit/Playground/PlaygroundDocument.h"

namespace {

// With 3 children, no position gives 3, -2 gives 0 and 7 gives 3. The negative test has to come
// before the cast, which would turn -2 into a huge size and append instead.
std::size_t clampedPosition(std::optional<std::ptrdiff_t> position, std::size_t count) {
    if (!position) return count;
    if (*position < 0) return 0;
    return std::min(static_cast<std::size_t>(*position), count);
}

}  // namespace

fnd::Result<void, PlaygroundError> PlaygroundDocument::insert(PlaygroundNode node, const fnd::Uuid& stackID,
                                                              std::optional<std::ptrdiff_t> position) {
    PlaygroundNode* target = root.findMutable(stackID);
    if (!target) return PlaygroundError::unknownNode();
    const auto targetLevel = root.level(stackID);
    if (!targetLevel) return PlaygroundError::unknownNode();
    if (!target->isStack()) return PlaygroundError::notAStack();
    // The whole subtree counts: with 58 nodes in the document, a subtree of 2 still fits and one
    // of 3 is refused.
    if (root.nodeCount() + node.nodeCount() > maximumNodes)
        return PlaygroundError::tooManyNodes(static_cast<int>(maximumNodes));
    // A stack at level 5 accepts a lone node (5 + 1 = 6) but refuses a stack holding a component
    // (5 + 2 = 7).
    if (*targetLevel + node.depth() > maximumDepth) return PlaygroundError::tooDeep(static_cast<int>(maximumDepth));
    const std::size_t index = clampedPosition(position, target->children.size());
    target->children.insert(target->children.begin() + static_cast<std::ptrdiff_t>(index), std::move(node));
    return {};
}

fnd::Result<PlaygroundNode, PlaygroundError> PlaygroundDocument::remove(const fnd::Uuid& nodeID) {
    if (nodeID == root.id) return PlaygroundError::cannotRemoveRoot();
    const auto where = root.parent(nodeID);
    if (!where) return PlaygroundError::unknownNode();
    PlaygroundNode* parentNode = root.findMutable(where->parentID);
    if (!parentNode || where->index >= parentNode->children.size()) return PlaygroundError::unknownNode();
    const auto position = parentNode->children.begin() + static_cast<std::ptrdiff_t>(where->index);
    // Taken out before the erase, which destroys the slot and invalidates the iterator.
    PlaygroundNode removed = std::move(*position);
    parentNode->children.erase(position);
    return removed;
}

fnd::Result<void, PlaygroundError> PlaygroundDocument::move(const fnd::Uuid& nodeID, const fnd::Uuid& stackID,
                                                            std::optional<std::ptrdiff_t> position) {
    if (nodeID == root.id) return PlaygroundError::cannotRemoveRoot();
    const PlaygroundNode* moving = root.findNode(nodeID);
    const auto where = root.parent(nodeID);
    if (!moving || !where) return PlaygroundError::unknownNode();
    // Tested while the tree is whole: after the removal below, a target inside the moved subtree
    // would be gone from the copy and insert would answer unknownNode instead.
    if (moving->contains(stackID)) return PlaygroundError::cannotMoveIntoItself();

    // The removal comes before insert can refuse, so both run on a copy; done in place, a refused
    // insert would lose the node.
    PlaygroundDocument copy = *this;
    // Removing first also keeps the moved nodes from being counted twice, so a full document of 60
    // nodes can still be rearranged.
    auto removed = copy.remove(nodeID);
    if (!removed) return removed.error();
    // Within its own stack, the positions after the node's old place have shifted down by one.
    std::optional<std::ptrdiff_t> adjusted = position;
    // For A, B, C, D, moving A to position 2 leaves B, C, D and inserts at 1, giving B, A, C, D: A
    // lands before C, which held position 2. Moving D to position 1 needs no change.
    if (position && where->parentID == stackID && static_cast<std::ptrdiff_t>(where->index) < *position)
        adjusted = *position - 1;
    if (auto inserted = copy.insert(std::move(removed).value(), stackID, adjusted); !inserted) return inserted.error();
    *this = std::move(copy);
    return {};
}

bool PlaygroundDocument::moveBy(const fnd::Uuid& nodeID, std::ptrdiff_t offset) {
    const auto where = root.parent(nodeID);
    if (!where) return false;
    PlaygroundNode* parentNode = root.findMutable(where->parentID);
    if (!parentNode) return false;
    const std::ptrdiff_t target = static_cast<std::ptrdiff_t>(where->index) + offset;
    // The sum stays signed so that a step before the first child shows as negative.
    if (target < 0 || target >= static_cast<std::ptrdiff_t>(parentNode->children.size())) return false;
    // An exchange, not a shift: moving A by 2 in A, B, C gives C, B, A. Node count and depth stay
    // the same, so no limit is checked again.
    std::swap(parentNode->children[where->index], parentNode->children[static_cast<std::size_t>(target)]);
    return true;
}

fnd::Result<void, PlaygroundError> PlaygroundDocument::updateStack(const fnd::Uuid& nodeID, PlaygroundAxis axis,
                                                                   PelyxSpacingStep spacing,
                                                                   PlaygroundAlignment alignment) {
    PlaygroundNode* target = root.findMutable(nodeID);
    if (!target) return PlaygroundError::unknownNode();
    if (!target->isStack()) return PlaygroundError::notAStack();
    // Only the kind is replaced, so the node keeps its id and can still be found by it.
    target->kind = PlaygroundNode::Kind::stack(axis, spacing, alignment);
    return {};
}

fnd::Result<void, PlaygroundError> PlaygroundDocument::updateValues(const fnd::Uuid& nodeID, InspectorValueMap values) {
    PlaygroundNode* target = root.findMutable(nodeID);
    if (!target) return PlaygroundError::unknownNode();
    const auto* component = target->kind.asComponent();
    if (!component) return PlaygroundError::unknownNode();
    // The pointer refers into the kind being replaced, so the new kind is built from its id before
    // the assignment; the pointer must not be used afterwards.
    target->kind = PlaygroundNode::Kind::component(component->id, std::move(values));
    return {};
}
