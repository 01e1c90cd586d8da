#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/ClosedRange.h"
#include "Platform/UI/Text.h"

// A titled stepper for a number within closed bounds: the platform's up and down buttons
// beside the title and the formatted value (under the title when narrow).
//
//   PelyxStepper(ui::Text::localized("Guests"), guests, 1, 12)                      // whole numbers
//   PelyxStepper(ui::Text("Zoom"), zoom, {0.5, 3}, 0.1, [](double z) { return ...; })
//
// Every step lands on the grid of the step counted from the lower bound (PelyxStepperMath),
// so 0.1 steps never drift and an off-grid value moves to the nearest grid point. The up
// button is unavailable at the upper bound and the down button at the lower one. It is one
// accessibility element: the title, the formatted value, and increment and decrement
// adjustments (at a bound the value stays there). A step of 0 or less only clamps.
class PelyxStepper : public ui::Component<PelyxStepper> {
public:
    PelyxStepper(ui::Text title, ui::Binding<double> value, ui::ClosedRange bounds, double step,
                 std::function<std::string(double)> format);
    // Whole numbers: a step below 1 counts as 1; the value is written back rounded half away
    // from zero; the default format writes the integer in the current locale.
    PelyxStepper(ui::Text title, ui::Binding<std::int64_t> value, std::int64_t lower, std::int64_t upper,
                 std::int64_t step = 1, std::function<std::string(std::int64_t)> format = nullptr);

    ui::View body(ui::Context& cx) const;

private:
    ui::Text title_;
    ui::Binding<double> value_;
    ui::ClosedRange bounds_;
    double step_;
    std::function<std::string(double)> format_;
};
