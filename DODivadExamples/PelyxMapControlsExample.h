#pragma once

#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The map controls driving either of two map engines: by default the simulated engine over
// the drawn sample map, with a compass and a rotate button in the vertical controls and a
// second, small set along the bottom; switched on, the kit's engine over the platform's world
// map (drawn from the offline world data), with its own compass. Each map is kept as it was
// left while the other is shown.
struct PelyxMapControlsExample : ui::Component<PelyxMapControlsExample> {
    static constexpr std::string_view id = "pelyx-map-controls";

    PelyxMapControlsExample();

    ui::View body(ui::Context& cx) const;

private:
    bool usesMapKit_;
};
