#pragma once

// ui::Stepper: a pair of small up and down buttons beside a label, changing a value one step
// at a time.
//
//   ui::Stepper("Columns", [=] { model->addColumn(); }, [=] { model->removeColumn(); })
//   ui::Stepper("Spacing", spacing, {0, 40}, 4)
//   ui::Stepper(ui::Text(label), increment, nullptr)        // no decrement: its half is disabled
//
// The closures form runs `onIncrement` or `onDecrement`; a missing closure disables its half
// (and the matching key and adjustment). The value form steps the binding by `step` within
// the range and disables the half that would leave it. `onEditingChanged` receives true before
// and false after each step. With focus, the up and down arrow keys step. It is one
// accessibility element labelled with the label's text, with the value (value form) and an
// adjustable action.

#include <functional>
#include <string>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Controls/ClosedRange.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/View.h"

namespace ui {

class Stepper : public View {
public:
    Stepper(View label, std::function<void()> onIncrement, std::function<void()> onDecrement,
            std::function<void(bool)> onEditingChanged = {});
    Stepper(std::string title, std::function<void()> onIncrement, std::function<void()> onDecrement,
            std::function<void(bool)> onEditingChanged = {});
    Stepper(std::string title, Binding<double> value, ClosedRange bounds, double step = 1,
            std::function<void(bool)> onEditingChanged = {});
    Stepper(View label, Binding<double> value, ClosedRange bounds, double step = 1,
            std::function<void(bool)> onEditingChanged = {});
    // Whole numbers: the value is written back rounded.
    Stepper(std::string title, Binding<int> value, int lower, int upper, int step = 1,
            std::function<void(bool)> onEditingChanged = {});
};

}  // namespace ui
