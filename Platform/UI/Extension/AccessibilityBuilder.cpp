/*
 * Walks a window's elements and gathers the nodes they report into one tree, sorted by priority at
 * the end. Elements call back into the builder during the walk, and the list `current_` points at
 * receives their nodes; collect() swaps that list, so a caller can take its subtree's nodes and
 * hand them back through add(). The id given to each leaf ties together its node, its actions and
 * its element.
 */
#include "Platform/UI/Extension/AccessibilityBuilder.h"

#include <algorithm>

#include "Platform/UI/Extension/Element.h"
#include "Platform/UI/Extension/PresentationElement.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

AccessibilityBuilder::AccessibilityBuilder(WindowState& window) : window_(window) {}

namespace {
// Siblings with a higher sort priority come first; equal ones keep their order.
void sortByPriority(AccessibilityNode& node) {
    std::stable_sort(
        node.children.begin(), node.children.end(),
        [](const AccessibilityNode& a, const AccessibilityNode& b) { return a.sortPriority > b.sortPriority; });
    for (auto& child : node.children) sortByPriority(child);
}
}  // namespace

AccessibilityTree AccessibilityBuilder::build() {
    AccessibilityTree tree;
    tree.root.role = AccessibilityRole::window;
    tree.root.frame = Rect({0, 0}, window_.size);
    std::vector<AccessibilityNode> nodes;
    current_ = &nodes;
    // While a modal layer is shown, only it (and layers above it) can be reached.
    std::size_t firstLayer = 0;
    // The index is kept plus one, so that 0 can mean no modal layer, and the last modal one wins.
    // With layers plain, modal, plain it ends as 2: the root is skipped and the walk starts at
    // index 1.
    for (std::size_t i = 0; i < window_.presentations.size(); ++i)
        if (window_.presentations[i]->isModalLayer()) firstLayer = i + 1;
    if (firstLayer == 0 && window_.root) window_.root->buildAccessibility(*this);
    for (std::size_t i = firstLayer == 0 ? 0 : firstLayer - 1; i < window_.presentations.size(); ++i)
        window_.presentations[i]->buildLayerAccessibility(*this);
    // `nodes` is a local: once cleared, a late add() or addLeaf() drops its nodes instead of
    // writing to a dead list.
    current_ = nullptr;
    tree.root.children = std::move(nodes);
    sortByPriority(tree.root);
    return tree;
}

void AccessibilityBuilder::addLeaf(Element& element, AccessibilityNode node, AccessibilityActions actions) {
    node.elementId = newId();
    if (node.frame.isEmpty()) node.frame = element.effectiveFrame();
    node.isEnabled = node.isEnabled && element.environment().platform().isEnabled;
    if (window_.focused == &element) node.isFocused = true;
    node.hasDefaultAction = node.hasDefaultAction || static_cast<bool>(actions.activate);
    node.isAdjustable = node.isAdjustable || static_cast<bool>(actions.adjust);
    for (const auto& [name, action] : actions.custom) node.customActions.push_back(name);
    // Moved only now, since the flags and custom names above are read from it.
    actions_[node.elementId] = std::move(actions);
    associate(element, node.elementId);
    if (current_) current_->push_back(std::move(node));
}

// Calls may nest, as each puts back the list it found. Ids and actions of collected leaves stay
// registered even if the caller discards the nodes.
std::vector<AccessibilityNode> AccessibilityBuilder::collect(const std::function<void()>& build) {
    std::vector<AccessibilityNode> collected;
    std::vector<AccessibilityNode>* saved = current_;
    current_ = &collected;
    build();
    current_ = saved;
    return collected;
}

void AccessibilityBuilder::add(std::vector<AccessibilityNode> nodes) {
    if (!current_) return;
    for (auto& node : nodes) current_->push_back(std::move(node));
}

bool AccessibilityBuilder::holdsFocus(const Element& element) const {
    for (const Element* e = window_.focused; e; e = e->parent())
        if (e == &element) return true;
    return false;
}

// The first node noted for an element stays; emplace ignores later ones.
void AccessibilityBuilder::associate(const Element& element, std::uint64_t elementId) {
    elementNodes.emplace(&element, elementId);
}

namespace {
// A node's own text comes before its children's, and empty texts leave no separator: "Play", ""
// and "3 min" give "Play, 3 min".
void appendTexts(const AccessibilityNode& node, std::string AccessibilityNode::*field, std::string& joined) {
    const std::string& text = node.*field;
    if (!text.empty()) {
        if (!joined.empty()) joined += ", ";
        joined += text;
    }
    for (const auto& child : node.children) appendTexts(child, field, joined);
}
}  // namespace

std::string combinedLabel(const std::vector<AccessibilityNode>& nodes) {
    std::string label;
    for (const auto& node : nodes) appendTexts(node, &AccessibilityNode::label, label);
    return label;
}

std::string combinedValue(const std::vector<AccessibilityNode>& nodes) {
    std::string value;
    for (const auto& node : nodes) appendTexts(node, &AccessibilityNode::value, value);
    return value;
}

}  // namespace ui::detail
