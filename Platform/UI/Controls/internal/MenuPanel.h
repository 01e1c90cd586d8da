#pragma once

// Pop-up menus: the panel that shows a menu's items as rows over the window, the row look
// shared by items and submenus, and the presentation that opens a panel from an anchor.
//
// A panel closes after any button in it ran its action (item, check item, option), by Escape
// and by a click outside; the up and down arrow keys move between its items. Its items read as
// menu items to assistive technologies.

#include <functional>
#include <memory>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/Presentation.h"
#include "Platform/UI/View.h"

namespace ui::controls {

// A menu row: the label, highlighted while under the pointer (`isHighlighted`) or while it has
// keyboard focus. Pointing at it closes a submenu opened from another row of its panel
// (`submenuRow` names the row of a submenu).
View menuRow(View label, bool isHighlighted, bool isDestructive, const void* submenuRow = nullptr);

// The panel of a menu holding `content`'s items; `close` runs after any of its buttons ran
// (and, for a submenu, on the left arrow). `focusesFirstItem`: the first item has the focus
// (and is lit) when the panel opens, rather than none.
View menuPanel(View content, std::function<void()> close, bool isSubmenu = false, bool focusesFirstItem = false);

// `anchor` presenting a pop-up menu of `content` while `isOpen` reads true; every way of
// closing it writes false.
View presentingMenu(View anchor, Binding<bool> isOpen, View content, PresentationPlacement placement,
                    bool isSubmenu = false, bool focusesFirstItem = false);

// A submenu inside a menu: a row with the title and a chevron that opens `content` beside the
// menu, its first item level with the row, when clicked, when the pointer rests on the row, or
// when chosen with the right arrow, Space or Return (which light its first item). Escape
// closes it; it opens again on the pointer only after the pointer visited another row.
View submenu(View label, View content);

// One part of a split menu button (its title or its indicator): the label, dimmed while
// pressed. The bezel around both parts is drawn once by `bezelStyle`, the button style of the
// menu's environment.
struct SplitPartStyle : ButtonStyle {
    std::shared_ptr<const ButtonStyle> bezelStyle;
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override;
};

}  // namespace ui::controls
