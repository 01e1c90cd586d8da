#pragma once

// Acts and reads for tests of views built with the controls, beyond what TestHost offers:
// which button style drew a button, and choosing items in pop-up menus as a person would
// (open the menu, walk into submenus, click the item).
//
//   EXPECT_EQ(ui::buttonStyleName(host, ui::byLabel("Run")), "glassProminent");
//   ui::chooseMenuItem(host, ui::byId("catalog-filter"), {"Category", "Buttons"});

#include <string>
#include <vector>

#include "Platform/UI/TestHost.h"

namespace ui {

// "bordered", "borderedProminent", "borderless", "glass", "glassProminent", "plain" or
// "custom" for the button found (the style in force where it is; "bordered" when none is set
// outside menus and toolbars, "menuItem" and "toolbar" in them). Throws TestHostError when
// nothing is found or it is not a button.
std::string buttonStyleName(TestHost& host, const Query& button);

}  // namespace ui
