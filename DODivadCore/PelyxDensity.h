#pragma once

#include "DODivadCore/PelyxRawEnum.h"

// The spacing density of a theme: every spacing value of the theme is multiplied by the
// density's factor when the theme is resolved.
enum class PelyxDensity { compact, regular, comfortable };

template <>
struct PelyxRawEnumTraits<PelyxDensity> {
    static constexpr std::array<std::string_view, 3> rawValues{"compact", "regular", "comfortable"};
};

// The factor applied to every spacing value: compact 0.8, regular 1.0, comfortable 1.2.
constexpr double spacingScale(PelyxDensity density) {
    switch (density) {
        case PelyxDensity::compact: return 0.8;
        case PelyxDensity::regular: return 1.0;
        case PelyxDensity::comfortable: return 1.2;
    }
    return 1.0;
}
