/*
 * Builds, searches and edits trees of playground nodes by recursion over the children vectors.
 * Lookups that hand out or change a node (find, contains, modify, updateComponentValues) share
 * findNode and so agree on the same pre-order match; parent and level walk the tree themselves
 * because they need a position, not the node. Edits change the tree in place, so a caller that
 * wants to keep the old one copies it first.
 */
#include "PelyxStudioKit/Playground/PlaygroundNode.h"

#include <algorithm>

PlaygroundNode::PlaygroundNode(fnd::Uuid id, Kind kind, std::vector<PlaygroundNode> children)
    : id(std::move(id)), kind(std::move(kind)), children(std::move(children)) {}

PlaygroundNode PlaygroundNode::makeStack(PlaygroundAxis axis, PelyxSpacingStep spacing, PlaygroundAlignment alignment,
                                         std::vector<PlaygroundNode> children) {
    return PlaygroundNode(fnd::Uuid::random(), Kind::stack(axis, spacing, alignment), std::move(children));
}

PlaygroundNode PlaygroundNode::makeComponent(std::string componentID, InspectorValueMap values) {
    return PlaygroundNode(fnd::Uuid::random(), Kind::component(std::move(componentID), std::move(values)));
}

std::size_t PlaygroundNode::nodeCount() const {
    std::size_t count = 1;
    for (const PlaygroundNode& child : children) count += child.nodeCount();
    return count;
}

// A node without children leaves the maximum at 0 and returns 1; a stack holding a stack holding a
// button returns 3.
std::size_t PlaygroundNode::depth() const {
    std::size_t deepest = 0;
    for (const PlaygroundNode& child : children) deepest = std::max(deepest, child.depth());
    return deepest + 1;
}

std::vector<std::string> PlaygroundNode::componentIDs() const {
    std::vector<std::string> ids;
    collectComponentIDs(ids);
    return ids;
}

// One list is passed through the whole recursion, so repeats in distant branches are caught too:
// button, badge, button gives button, badge.
void PlaygroundNode::collectComponentIDs(std::vector<std::string>& into) const {
    if (const auto* component = kind.asComponent()) {
        if (std::find(into.begin(), into.end(), component->id) == into.end()) into.push_back(component->id);
    }
    for (const PlaygroundNode& child : children) child.collectComponentIDs(into);
}

const PlaygroundNode* PlaygroundNode::findNode(const fnd::Uuid& nodeID) const {
    if (id == nodeID) return this;
    for (const PlaygroundNode& child : children) {
        if (const PlaygroundNode* found = child.findNode(nodeID)) return found;
    }
    return nullptr;
}

std::optional<PlaygroundNode> PlaygroundNode::find(const fnd::Uuid& nodeID) const {
    const PlaygroundNode* found = findNode(nodeID);
    return found ? std::optional<PlaygroundNode>(*found) : std::nullopt;
}

std::optional<PlaygroundNode::ParentInfo> PlaygroundNode::parent(const fnd::Uuid& nodeID) const {
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (children[index].id == nodeID) return ParentInfo{id, index};
    }
    for (const PlaygroundNode& child : children) {
        if (auto found = child.parent(nodeID)) return found;
    }
    return std::nullopt;
}

// The level grows by one per descent: with the default start of 1, a grandchild of this node is
// found at level 3.
std::optional<std::size_t> PlaygroundNode::level(const fnd::Uuid& nodeID, std::size_t ownLevel) const {
    if (id == nodeID) return ownLevel;
    for (const PlaygroundNode& child : children) {
        if (auto found = child.level(nodeID, ownLevel + 1)) return found;
    }
    return std::nullopt;
}

bool PlaygroundNode::contains(const fnd::Uuid& nodeID) const { return findNode(nodeID) != nullptr; }

PlaygroundNode* PlaygroundNode::findMutable(const fnd::Uuid& nodeID) {
    // The cast removes just the const that findNode added; this method is non-const, so the tree
    // may be changed through it.
    return const_cast<PlaygroundNode*>(findNode(nodeID));
}

bool PlaygroundNode::modify(const fnd::Uuid& nodeID, const std::function<void(PlaygroundNode&)>& change) {
    PlaygroundNode* target = findMutable(nodeID);
    if (!target) return false;
    change(*target);
    return true;
}

bool PlaygroundNode::updateComponentValues(const fnd::Uuid& nodeID, const std::string& componentID,
                                           InspectorValueMap values) {
    PlaygroundNode* target = findMutable(nodeID);
    if (!target) return false;
    // The whole kind is replaced, so earlier values missing from the new map are dropped, not
    // merged. The node keeps its id.
    target->kind = Kind::component(componentID, std::move(values));
    return true;
}
