#pragma once

#include <string>
#include <string_view>

#include "DODivadMaps/PelyxLocationState.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The location button driven by a simulated location service: the big button over the drawn
// map steps idle → locating → following → idle as a host application would, a picker sets
// any state directly, and a row shows the five looks side by side. No location is asked for
// or read; a status line says what a real host would do.
struct PelyxLocationButtonExample : ui::Component<PelyxLocationButtonExample> {
    static constexpr std::string_view id = "pelyx-location-button";

    PelyxLocationButtonExample();

    ui::View body(ui::Context& cx) const;

private:
    PelyxLocationState state_;
    std::string message_;
};
