#pragma once

#include <array>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"

// Whether an accordion stands bare or on the kit's opaque themed surface.
enum class PelyxAccordionStyle {
    // The sections stand on whatever is behind them.
    plain,
    // The sections are inset and drawn on the opaque surface (never on glass).
    grouped,
};

template <>
struct PelyxRawEnumTraits<PelyxAccordionStyle> {
    static constexpr std::array<std::string_view, 2> rawValues{"plain", "grouped"};
};
