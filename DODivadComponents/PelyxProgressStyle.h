#pragma once

#include <array>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"

// The drawing of a progress view.
enum class PelyxProgressStyle {
    // A bar 6 points high.
    linear,
    // A 24-point circle with its caption beside it.
    circular,
    // A 72-point ring with the percentage inside and the label below.
    ring,
    // A row of 6-point-high segments.
    steps,
};

template <>
struct PelyxRawEnumTraits<PelyxProgressStyle> {
    static constexpr std::array<std::string_view, 4> rawValues{"linear", "circular", "ring", "steps"};
};
