#pragma once

#include <cstdint>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The compass at work over the drawn sample map: a large, a regular and a small compass follow
// one heading that a slider turns, and a fourth one has no heading at all. Activating any of
// the first three turns map and needles back to north; the caption counts the resets made
// with the large one.
struct PelyxCompassExample : ui::Component<PelyxCompassExample> {
    static constexpr std::string_view id = "pelyx-compass";

    PelyxCompassExample();

    ui::View body(ui::Context& cx) const;

private:
    double heading_;
    std::int64_t resetCount_;
};
