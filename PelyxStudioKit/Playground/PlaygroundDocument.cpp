/*
 * Gives a document its stack root and holds the checks a tree must pass. Decoding hands
 * validateTree the root as read, while validate applies it to a document already built, where the
 * constructor has made the root a stack.
 */
#include "PelyxStudioKit/Playground/PlaygroundDocument.h"

#include <set>
#include <vector>

namespace {

PlaygroundNode wrappedInStack(PlaygroundNode root) {
    if (root.isStack()) return root;
    std::vector<PlaygroundNode> children;
    // Moved in with push_back because a braced initializer list would copy the whole subtree.
    children.push_back(std::move(root));
    return PlaygroundNode::makeStack(PlaygroundAxis::vertical, PelyxSpacingStep::md, PlaygroundAlignment::center,
                                     std::move(children));
}

}  // namespace

PlaygroundDocument::PlaygroundDocument(std::string name, PlaygroundNode root)
    : name(std::move(name)), root(wrappedInStack(std::move(root))) {}

fnd::Result<void, PlaygroundError> PlaygroundDocument::validate(const PlaygroundComponentIDs& componentIDs) const {
    return validateTree(root, componentIDs);
}

fnd::Result<void, PlaygroundError> PlaygroundDocument::validateTree(const PlaygroundNode& root,
                                                                    const PlaygroundComponentIDs& componentIDs) {
    if (!root.isStack()) return PlaygroundError::notAStack();
    if (root.nodeCount() > maximumNodes) return PlaygroundError::tooManyNodes(static_cast<int>(maximumNodes));
    if (root.depth() > maximumDepth) return PlaygroundError::tooDeep(static_cast<int>(maximumDepth));

    // Depth first with an explicit stack of pending nodes, so the last child of each stack is
    // visited next; which fault is reported first follows from this order.
    std::set<fnd::Uuid> seen;
    // The pointers stay valid because the walk never changes the tree.
    std::vector<const PlaygroundNode*> pending{&root};
    while (!pending.empty()) {
        const PlaygroundNode* node = pending.back();
        pending.pop_back();
        // The insertion fails for an id already seen, so one set lookup both tests and records it.
        if (!seen.insert(node->id).second) return PlaygroundError::malformed();
        if (const auto* component = node->kind.asComponent()) {
            if (!componentIDs.contains(component->id)) return PlaygroundError::unknownComponent(component->id);
            if (!node->children.empty()) return PlaygroundError::malformed();
        }
        // Children go on in order and come off in reverse: for a root with A and B, B is checked
        // first, so a repeated id in B is reported before an unknown component in A.
        for (const PlaygroundNode& child : node->children) pending.push_back(&child);
    }
    return {};
}
