#pragma once

// The small drawn parts controls are made of: switch tracks, checkboxes, radio buttons, the
// pop-up chevrons, the check mark of menu items, and a label kept only for speech.

#include "Platform/UI/Color.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/View.h"

namespace ui::controls {

// A check mark stroked in its bounds.
Shape checkmarkShape();

// A switch: a capsule track, tinted when on, with a round knob at the on or off end.
View switchIndicator(bool isOn, bool isPressed);
// A square box, filled with the tint and checked when on.
View checkboxIndicator(bool isOn, bool isPressed);
// A round button, filled with the tint with a white dot when on.
View radioIndicator(bool isOn, bool isPressed);
// The up-and-down chevrons at the trailing end of a pop-up button, on a tinted square.
View popUpIndicator();
// A menu item's label with its check mark (when on) in the gutter every menu row keeps before
// its title, so titles line up whether checked or not.
View withMenuCheckmark(View label, bool isOn);
// The width of that gutter, from a menu row's edge to its title.
inline constexpr double menuTitleInset = 24;

// `label` drawn nowhere but still read by assistive technologies: put it in a background.
View spokenOnly(const View& label);

}  // namespace ui::controls
