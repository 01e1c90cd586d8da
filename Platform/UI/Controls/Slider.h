#pragma once

// ui::Slider: picks a number in a range by dragging a knob along a track.
//
//   ui::Slider(volume, {0, 1})
//   ui::Slider("Spacing", spacing, {0, 40}, 4, [](bool isEditing) { ... })
//
// Clicking the track moves the knob there; dragging writes the binding on every step of the
// drag (snapped to `step` counted from the lower bound, when a step is given, and kept in the
// range); `onEditingChanged` receives true when a click or drag starts and false when it
// ends. With focus, the arrow keys move by one step (or a twentieth of the range), Home and
// End go to the ends. A stepped slider with at most 20 steps draws a tick per step. The
// slider runs from the leading edge, so it is mirrored in right-to-left layouts. It is one
// accessibility element: role slider, the label's text, the value as a number, adjustable by
// a step (or a tenth of the range).

#include <functional>
#include <optional>
#include <string>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Controls/ClosedRange.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/View.h"

namespace ui {

class Slider : public View {
public:
    Slider(Binding<double> value, ClosedRange bounds = {}, std::optional<double> step = std::nullopt,
           std::function<void(bool)> onEditingChanged = {});
    Slider(std::string title, Binding<double> value, ClosedRange bounds = {}, std::optional<double> step = std::nullopt,
           std::function<void(bool)> onEditingChanged = {});
    Slider(View label, Binding<double> value, ClosedRange bounds = {}, std::optional<double> step = std::nullopt,
           std::function<void(bool)> onEditingChanged = {});
};

namespace controls {
// The value nearest to `value` on the grid of `step` counted from the range's lower bound
// (halves away from zero), kept in the range and rounded to the decimals of the step and the
// bound, so 0.1 steps give 0.7 and not 0.7000000000000001. A nearest point past the upper
// bound gives the bound, so a drag to the end of 0...10 by 4 reaches 10 (see fnd::snappedToStep).
// Without a step (or a step of 0 or less) the value is only kept in the range.
double snappedValue(double value, ClosedRange bounds, std::optional<double> step);
}  // namespace controls

}  // namespace ui
