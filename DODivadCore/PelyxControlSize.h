#pragma once

#include "DODivadCore/PelyxRawEnum.h"

/// The size at which a kit control is drawn. Its sizes in points per platform are the
/// control metrics of the design tokens.
enum class PelyxControlSize { small, regular, large };

template <>
struct PelyxRawEnumTraits<PelyxControlSize> {
    static constexpr std::array<std::string_view, 3> rawValues{"small", "regular", "large"};
};
