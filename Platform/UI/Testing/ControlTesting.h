#pragma once

// Acts and reads for tests of views built with the controls, beyond what TestHost offers:
// which button style drew a button, and choosing items in pop-up menus as a person would
// (open the menu, walk into submenus, click the item).
//
//   EXPECT_EQ(ui::buttonStyleName(host, ui::byLabel("Run")), "glassProminent");
//   ui::chooseMenuItem(host, ui::byId("catalog-filter"), {"Category", "Buttons"});

#include <string>
#include <vector>

#include "Platform/UI/Testing/TestHost.h"

namespace ui {

// "bordered", "borderedProminent", "borderless", "glass", "glassProminent", "plain" or
// "custom" for the button found (the style in force where it is; "bordered" when none is set
// outside menus and toolbars, "menuItem" and "toolbar" in them; for a part of a split menu
// button, the style of its bezel). Throws TestHostError when
// nothing is found or it is not a button.
std::string buttonStyleName(TestHost& host, const Query& button);

// Opens the menu found by `menu` (a menu button, a pop-up picker, or a view with a context
// menu: by a click, or a secondary click with `isContextMenu`), then clicks the items named by
// `path` in turn, each looked up by its label in the menu opened last (submenus open on
// click). Throws TestHostError when an item is missing; a disabled item is clicked all the
// same (and does nothing, as for a person).
void chooseMenuItem(TestHost& host, const Query& menu, const std::vector<std::string>& path,
                    bool isContextMenu = false);

// The labels of the items of the menu opened last, in order ({} when no menu is open);
// disabled items are listed too.
std::vector<std::string> openMenuItems(TestHost& host);
// Whether the item with `label` in the menu opened last is enabled (false when missing).
bool isOpenMenuItemEnabled(TestHost& host, const std::string& label);

}  // namespace ui
