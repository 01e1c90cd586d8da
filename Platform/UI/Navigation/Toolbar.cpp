/*
 * Turns a screen's toolbar, title and subtitle declarations into navigation items attached to its
 * content. A toolbar item is a marker element that carries its content and placement; applyToolbar
 * flattens the views it is given into entries and wraps the screen's content in a single item
 * holding them. Nothing is laid out here: the enclosing container finds the items through
 * collectItems.
 */
#include "Platform/UI/Navigation/Toolbar.h"

#include "Platform/UI/Extension/ContainerElements.h"
#include "Platform/UI/Extension/Modifier.h"
#include "Platform/UI/Navigation/internal/NavigationItems.h"

namespace ui {

namespace {

struct ToolbarItemData {
    View content;
    ToolbarItemPlacement placement = ToolbarItemPlacement::automatic;
};

// A toolbar item outside a bar is its content.
class ToolbarItemElement final : public detail::MarkerElement<ToolbarItemElement, ToolbarItemData> {};

// The entries of a toolbar's items: ToolbarItems with their placement, groups opened, any
// other view an automatic item.
void flatten(const View& items, std::vector<navigation::ToolbarEntry>& entries) {
    // An absent view adds no entry; without this check it would fall through to the last line and
    // become a blank automatic item.
    if (items.isEmpty()) return;
    const detail::ViewNode* node = items.node().get();
    if (const auto* group = dynamic_cast<const detail::GroupElement::NodeType*>(node)) {
        // Depth first, so entries keep declaration order. Group({ToolbarItem(navigation, a), b,
        // ToolbarItemGroup(primaryAction, Group({c, d}))}) gives three entries: a, b as automatic,
        // and the group of c and d, since an item's own content is not opened.
        for (const View& member : group->data) flatten(member, entries);
        return;
    }
    if (const auto* item = dynamic_cast<const ToolbarItemElement::NodeType*>(node)) {
        entries.push_back({item->data.placement, item->data.content});
        return;
    }
    entries.push_back({ToolbarItemPlacement::automatic, items});
}

}  // namespace

ToolbarItem::ToolbarItem(ToolbarItemPlacement placement, View content)
    : View(ToolbarItemElement::make(ToolbarItemData{std::move(content), placement})) {}

// Builds the same marker as ToolbarItem, so flatten needs no case of its own for it.
ToolbarItemGroup::ToolbarItemGroup(ToolbarItemPlacement placement, View content)
    : View(ToolbarItemElement::make(ToolbarItemData{std::move(content), placement})) {}

View applyToolbar(const View& content, View items) {
    navigation::NavigationItem item{.kind = navigation::NavigationItem::Kind::toolbar};
    flatten(items, item.toolbar);
    return navigation::navigationItem(content, std::move(item));
}

View applyNavigationTitle(const View& content, const Text& title) {
    return navigation::navigationItem(content, {.kind = navigation::NavigationItem::Kind::title, .text = title});
}

View applyNavigationSubtitle(const View& content, const Text& subtitle) {
    return navigation::navigationItem(content, {.kind = navigation::NavigationItem::Kind::subtitle, .text = subtitle});
}

}  // namespace ui
