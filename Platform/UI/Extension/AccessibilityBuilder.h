#pragma once

// Builds the accessibility tree from the element tree: leaves (text, images, buttons...)
// add nodes, accessibility modifiers refine, combine, contain, hide or group what their
// subtree produced. Also records, per element, the node it ended up in (for TestHost) and the
// actions of each node.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/ViewTypes.h"

namespace ui::detail {

class Element;
class WindowState;

// What activating, adjusting or a named action of a node does.
struct AccessibilityActions {
    std::function<void()> activate;
    std::function<void(AccessibilityAdjustmentDirection)> adjust;
    std::function<void(double)> setValue;
    std::vector<std::pair<std::string, std::function<void()>>> custom;
};

class AccessibilityBuilder {
public:
    explicit AccessibilityBuilder(WindowState& window);

    AccessibilityTree build();

    // Adds a node for `element` to the current list.
    void addLeaf(Element& element, AccessibilityNode node, AccessibilityActions actions = {});
    // Runs `build` collecting the nodes it adds instead of adding them here.
    std::vector<AccessibilityNode> collect(const std::function<void()>& build);
    // Adds prepared nodes to the current list.
    void add(std::vector<AccessibilityNode> nodes);
    // Notes that `element` is represented by the node with `elementId`.
    void associate(const Element& element, std::uint64_t elementId);
    std::uint64_t newId() { return ++nextId_; }
    // Whether the keyboard focus is on `element` or a view inside it (a control whose
    // focusable part is drawn within it).
    bool holdsFocus(const Element& element) const;
    AccessibilityActions& actionsOf(std::uint64_t elementId) { return actions_[elementId]; }

    // The results, moved out after build(): per element the node id, per node id the actions.
    std::unordered_map<const Element*, std::uint64_t> elementNodes;
    std::unordered_map<std::uint64_t, AccessibilityActions> takeActions() { return std::move(actions_); }

private:
    WindowState& window_;
    std::vector<AccessibilityNode>* current_ = nullptr;
    std::unordered_map<std::uint64_t, AccessibilityActions> actions_;
    std::uint64_t nextId_ = 0;
};

// The label and the value of combined nodes: their labels (values) joined with ", ".
std::string combinedLabel(const std::vector<AccessibilityNode>& nodes);
std::string combinedValue(const std::vector<AccessibilityNode>& nodes);

}  // namespace ui::detail
