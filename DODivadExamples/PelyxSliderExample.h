#pragma once

#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's slider: a continuous brightness in percent, a temperature in half degrees with
// its bounds, a monthly budget in steps of 250 with ticks whose drag the line below follows,
// and a value locked by policy.
class PelyxSliderExample : public ui::Component<PelyxSliderExample> {
public:
    static constexpr std::string_view id = "pelyx-slider";

    // Brightness 60 %, 21 °C, a budget of 1,500, the locked value 0.3, nothing being dragged.
    PelyxSliderExample();

    ui::View body(ui::Context& cx) const;

private:
    double brightness_;
    double temperature_;
    double budget_;
    double locked_;
    bool isDragging_;
};
