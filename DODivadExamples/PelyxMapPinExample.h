#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The map pin in its three kinds on the drawn sample map: four places (symbols and a short
// text) that select one at a time, and two cluster pins, one of them over its cap. The pins
// sit at fixed fractions of the map, so they keep their places as the screen is resized.
struct PelyxMapPinExample : ui::Component<PelyxMapPinExample> {
    static constexpr std::string_view id = "pelyx-map-pin";

    PelyxMapPinExample();

    ui::View body(ui::Context& cx) const;

private:
    std::optional<std::string> selection_;
};
