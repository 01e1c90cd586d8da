#pragma once

// The desktop look shared by the controls: sizes per control size, fonts, and the colours of
// bezels, fields, tracks and highlights in light and dark. One place decides how controls
// look, so buttons, pop-ups, steppers and segments stay alike.

#include "Platform/UI/Color.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/View.h"

namespace ui::controls {

// Lengths of a control at one control size, already scaled with the text size.
struct ControlMetrics {
    double height = 24;             // a bezel's height
    double horizontalPadding = 10;  // from the bezel's edge to its label
    double cornerRadius = 6;
    double indicatorSide = 14;  // checkbox, radio button, stepper arrows
    double spacing = 6;         // between a control's parts
};

ControlMetrics controlMetrics(const EnvironmentValues& environment);
ControlMetrics controlMetrics(ControlSize size, DynamicTypeSize typeSize);
// The text style of a control's label at a control size.
Font controlFont(ControlSize size);

// Colours that depend on the colour scheme (and contrast) of the environment.
struct ControlPalette {
    Color bezel;  // a raised button or pop-up
    Color bezelPressed;
    Color bezelHovered;
    Color bezelStroke;
    Color bezelShadow;
    Color field;  // the inside of text fields
    Color fieldStroke;
    Color track;            // an empty slider track, an off switch, a segmented control's well
    Color knob;             // slider and switch knobs
    Color selectedSegment;  // the chosen segment raised in its well
    Color label;            // text on a bezel
    Color secondaryLabel;
    Color separator;
    Color highlight;  // a menu item under the pointer, a selected list row
    Color highlightLabel;
    Color panel;  // menus, popovers, alerts, sheets
    Color panelStroke;
    Color scrim;  // shadows under panels
};

const ControlPalette& controlPalette(const EnvironmentValues& environment);
const ControlPalette& controlPalette(ColorScheme scheme);

// The tint of controls: the environment's tint, else the accent colour.
Color controlTint(const EnvironmentValues& environment);
// The colour of a mark drawn on a tinted fill (a checkbox's check, a radio button's dot):
// white, or near-black on light tints, where white would not be seen.
Color markColor(const Color& fill, const EnvironmentValues& environment);
// A colour darkened the way a pressed tinted control darkens.
Color pressedTint(const Color& tint);

// The focus ring a control draws around `shape` itself (a text field, which shows it after a
// click too), in the window ring's colours and the control tint; clear while `isShown` is
// false, so focusing changes no structure. Lets clicks through.
View focusRing(const Shape& shape, bool isShown, const EnvironmentValues& environment);

// Content of disabled controls is drawn at this opacity.
inline constexpr double disabledOpacity = 0.4;

// The title shown beside a control (a pop-up, a colour well): in the control size's font
// unless one is set, dimmed with the control, silent (the control speaks it), and letting
// clicks through to the row, which passes them to the control.
View controlTitle(View title, const EnvironmentValues& environment);

}  // namespace ui::controls
