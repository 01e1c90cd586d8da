/*
 * Turns an accessibility tree into indented text and answers small queries on it.
 * AccessibilityTree::dump walks the root's children depth first through dumpNode, which takes the
 * role word from roleName and the trait list from AccessibilityTraits::description. Both of these
 * look words up by position in a table, so the tables must stay in step with the enumerators and
 * bit shifts in the header.
 */
#include "Platform/UI/Accessibility.h"

#include <algorithm>
#include <cstdio>

#include "Platform/UI/WindowServices.h"

namespace ui {

// names[i] belongs to bit i, so a new trait needs its name at the index its constant shifts by.
// Bits 0 and 2 set (value 5) give "button, selected"; no bits give an empty string, and bits from
// 17 up add nothing.
std::string AccessibilityTraits::description() const {
    static const char* names[] = {"button",
                                  "header",
                                  "selected",
                                  "link",
                                  "image",
                                  "staticText",
                                  "searchField",
                                  "modal",
                                  "toggle",
                                  "summaryElement",
                                  "updatesFrequently",
                                  "playsSound",
                                  "keyboardKey",
                                  "startsMediaSession",
                                  "allowsDirectInteraction",
                                  "causesPageTurn",
                                  "tabBar"};
    std::string text;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (!(bits & (1u << i))) continue;
        if (!text.empty()) text += ", ";
        text += names[i];
    }
    return text;
}

std::string roleName(AccessibilityRole role) {
    static const char* names[] = {"group",
                                  "staticText",
                                  "image",
                                  "button",
                                  "link",
                                  "toggle",
                                  "slider",
                                  "textField",
                                  "list",
                                  "cell",
                                  "tabGroup",
                                  "scrollArea",
                                  "progressIndicator",
                                  "popUpButton",
                                  "menu",
                                  "menuItem",
                                  "window",
                                  "other"};
    // The enumerator's number is used as the index without a range check, so the table needs one
    // entry per role, in declaration order.
    return names[std::size_t(role)];
}

namespace {
void dumpNode(const AccessibilityNode& node, int depth, std::string& out) {
    std::string line = std::string(std::size_t(depth) * 2, ' ') + roleName(node.role);
    if (!node.label.empty()) line += " \"" + node.label + "\"";
    if (!node.value.empty()) line += " value=\"" + node.value + "\"";
    if (!node.hint.empty()) line += " hint=\"" + node.hint + "\"";
    if (!node.identifier.empty()) line += " id=" + node.identifier;
    if (node.traits.bits) line += " [" + node.traits.description() + "]";
    if (!node.isEnabled) line += " disabled";
    if (node.isFocused) line += " focused";
    if (node.isAdjustable) line += " adjustable";
    for (const auto& action : node.customActions) line += " action=\"" + action + "\"";
    // The node's line goes out before its children's, so a parent is followed directly by its
    // subtree, two spaces deeper per level.
    out += line + "\n";
    for (const auto& child : node.children) dumpNode(child, depth + 1, out);
}
}  // namespace

bool holdsFocusedNode(const std::vector<AccessibilityNode>& nodes) {
    // Stops at the first focused node; an empty list, and so a leaf's children, gives false and
    // ends the recursion.
    return std::ranges::any_of(
        nodes, [](const AccessibilityNode& node) { return node.isFocused || holdsFocusedNode(node.children); });
}

std::string AccessibilityTree::dump() const {
    std::string out;
    // The root gets no line of its own: its children start at depth 0.
    for (const auto& child : root.children) dumpNode(child, 0, out);
    return out;
}

void announce(const std::string& text, AnnouncementPriority priority) {
    WindowServices::current().announce(text, priority);
}

}  // namespace ui
