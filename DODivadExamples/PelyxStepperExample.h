#pragma once

#include <cstdint>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's stepper: guests counted one by one, a dose in quarter milligrams, a zoom that
// starts off its grid of 0.75 steps, and seats fixed by the plan.
class PelyxStepperExample : public ui::Component<PelyxStepperExample> {
public:
    static constexpr std::string_view id = "pelyx-stepper";

    // Two guests, a dose of 0.5 mg, a zoom of 100 % and three seats.
    PelyxStepperExample();

    ui::View body(ui::Context& cx) const;

private:
    std::int64_t guests_;
    double dose_;
    double zoom_;
    std::int64_t fixed_;
};
