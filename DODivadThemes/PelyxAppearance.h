#pragma once

#include "DODivadCore/PelyxRawEnum.h"

// The appearance a theme prefers: the platform's current light or dark mode, or always
// light, or always dark.
enum class PelyxAppearance { system, light, dark };

template <>
struct PelyxRawEnumTraits<PelyxAppearance> {
    static constexpr std::array<std::string_view, 3> rawValues{"system", "light", "dark"};
};
