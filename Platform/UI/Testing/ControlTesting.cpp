/*
 * Drives menus and reads button styles on behalf of tests. Menus are found in the host's
 * accessibility tree: the menu opened last is located, its items are gathered, and labels, enabled
 * states and click points are read from those nodes. Choosing items repeats that lookup for each
 * label, because a click can change which menu is the last. Button styles take another path, from
 * the matched element to its button and then to the style in that button's environment.
 */
#include "Platform/UI/Testing/ControlTesting.h"

#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Controls/internal/MenuPanel.h"
#include "Platform/UI/Extension/ButtonElement.h"
#include "Platform/UI/Look/ControlEnvironment.h"

namespace ui {

namespace {

// The menu opened last: the last menu element of the accessibility tree (layers come after
// the window's content, in the order they opened).
const AccessibilityNode* lastMenu(const AccessibilityNode& node) {
    // The node itself is only the first candidate: a menu found below it replaces it, and a later
    // child's menu replaces an earlier one's. With menu A holding submenu B, B is returned.
    const AccessibilityNode* found = node.role == AccessibilityRole::menu ? &node : nullptr;
    for (const auto& child : node.children)
        if (const AccessibilityNode* inner = lastMenu(child)) found = inner;
    return found;
}

// The items of a menu, not those of its submenus.
void collectItems(const AccessibilityNode& node, std::vector<const AccessibilityNode*>& items) {
    for (const auto& child : node.children) {
        if (child.role == AccessibilityRole::menu) continue;
        // An item ends the descent, while nodes of other roles are searched for items at any
        // depth.
        if (child.role == AccessibilityRole::menuItem)
            items.push_back(&child);
        else
            collectItems(child, items);
    }
}

// The pointers lead to nodes of the tree, not to copies, so callers finish with them before the
// next click.
std::vector<const AccessibilityNode*> itemsOfLastMenu(TestHost& host) {
    std::vector<const AccessibilityNode*> items;
    if (const AccessibilityNode* menu = lastMenu(host.accessibilityTree().root)) collectItems(*menu, items);
    return items;
}

detail::ButtonElement* buttonAt(detail::Element* element) {
    for (detail::Element* e = element; e; e = e->parent())
        if (auto* button = dynamic_cast<detail::ButtonElement*>(e)) return button;
    // A modifier around the button: look inside.
    for (detail::Element* e = element; e;) {
        if (auto* button = dynamic_cast<detail::ButtonElement*>(e)) return button;
        // Goes down only while there is exactly one child. At a branch or a leaf the search ends,
        // so a container of several buttons yields null rather than an arbitrary one of them.
        e = e->children().size() == 1 ? e->children().front().get() : nullptr;
    }
    return nullptr;
}

// A null style gives false, and a class derived from Style counts as Style.
template <class Style>
bool isStyle(const std::shared_ptr<const ButtonStyle>& style) {
    return dynamic_cast<const Style*>(style.get()) != nullptr;
}

}  // namespace

std::vector<std::string> openMenuItems(TestHost& host) {
    std::vector<std::string> labels;
    for (const AccessibilityNode* item : itemsOfLastMenu(host)) labels.push_back(item->label);
    return labels;
}

bool isOpenMenuItemEnabled(TestHost& host, const std::string& label) {
    for (const AccessibilityNode* item : itemsOfLastMenu(host))
        if (item->label == label) return item->isEnabled;
    return false;
}

// An empty path just opens the menu and chooses nothing.
void chooseMenuItem(TestHost& host, const Query& menu, const std::vector<std::string>& path, bool isContextMenu) {
    if (isContextMenu)
        host.find(menu).rightClick();
    else
        host.find(menu).tap();
    for (const std::string& label : path) {
        const AccessibilityNode* target = nullptr;
        for (const AccessibilityNode* item : itemsOfLastMenu(host))
            if (item->label == label) {
                // Among items with the same label, the first in tree order is clicked.
                target = item;
                break;
            }
        if (!target) {
            std::string listed;
            for (const std::string& item : openMenuItems(host)) listed += (listed.empty() ? "" : ", ") + item;
            throw TestHostError("TestHost: no menu item \"" + label + "\" in the open menu of " + menu.description() +
                                " (items: " + listed + ")");
        }
        host.click(target->frame.center());
    }
}

std::string buttonStyleName(TestHost& host, const Query& query) {
    const TestHost::Match match = host.match(query, 0);
    detail::ButtonElement* button = buttonAt(match.element);
    if (!button) throw TestHostError("TestHost: no button for " + query.description());
    std::shared_ptr<const ButtonStyle> style = button->environment().platform().buttonStyle;
    // The parts of a split menu button are drawn on their menu's bezel.
    if (const auto* part = dynamic_cast<const controls::SplitPartStyle*>(style.get())) style = part->bezelStyle;
    // Placement names the style when none is set or the automatic one is. The split part is
    // unwrapped before this test, so a bezel without a style of its own is named by its placement
    // too.
    if (!style || isStyle<AutomaticButtonStyle>(style)) {
        switch (button->environment().get<controls::ControlPlacementKey>()) {
            case controls::ControlPlacement::menu: return "menuItem";
            case controls::ControlPlacement::toolbar: return "toolbar";
            case controls::ControlPlacement::content:
            case controls::ControlPlacement::form: return "bordered";
        }
    }
    if (isStyle<BorderedButtonStyle>(style)) return "bordered";
    if (isStyle<BorderedProminentButtonStyle>(style)) return "borderedProminent";
    if (isStyle<BorderlessButtonStyle>(style)) return "borderless";
    if (isStyle<GlassButtonStyle>(style)) return "glass";
    if (isStyle<GlassProminentButtonStyle>(style)) return "glassProminent";
    if (isStyle<PlainButtonStyle>(style)) return "plain";
    return "custom";
}

}  // namespace ui
