#pragma once

// ui::Menu: a button that opens a pop-up menu of its content's items over the window.
//
//   ui::Menu(ui::Label("Filter", "line.3.horizontal.decrease.circle"), ui::Group({
//       ui::Picker("Category", category, categoryOptions),      // a submenu of check items
//       ui::Toggle("Favourites only", favoritesOnly),            // a check item
//       ui::Divider(),
//       ui::Button("Clear filters", clear),                      // an item
//       ui::Menu("Export", exportItems),                         // a submenu
//   }))
//   ui::Menu(ui::Text("Save"), moreItems, save, "More actions")  // a split button
//   card.contextMenu(ui::Group({ui::Button("Delete", remove, ui::ButtonRole::destructive)}))
//
// Items are the content's views drawn as menu rows: buttons run their action, toggles are
// check items, pickers are submenus of check items (inline pickers are sections of them),
// nested menus are submenus, dividers separate. Choosing any item closes the menu; so do
// Escape and a click outside; the arrow keys move between items and Return or Space chooses.
// The menu's button is bordered with a chevron (MenuStyle::button, the default), or the label
// alone (borderlessButton); in toolbars it is an icon. With a primary action the label runs
// it and a separate indicator opens the menu. The button reads as a pop-up button labelled by
// its label's text; the open menu as a menu of menu items.

#include <functional>
#include <string>

#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/View.h"

namespace ui {

class Menu : public View {
public:
    Menu(std::string title, View content);
    Menu(View label, View content);
    // The label runs `primaryAction`; the indicator beside it opens the menu and is spoken
    // `indicatorLabel`.
    Menu(View label, View content, std::function<void()> primaryAction, std::string indicatorLabel = "More");
};

// `.contextMenu(items)`: a secondary click on the view opens a menu of `items` where it was
// clicked; the view also gains the accessibility action "Show Menu".
View applyContextMenu(const View& content, View items);

}  // namespace ui
