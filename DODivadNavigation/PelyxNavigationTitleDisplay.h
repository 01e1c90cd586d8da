#pragma once

#include <array>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"

// How a navigation title asks to be presented. Stored and passed along; this desktop
// platform draws every title inline in its bar, so the choice has no visible effect here.
enum class PelyxNavigationTitleDisplay { automatic, inline_, large };

template <>
struct PelyxRawEnumTraits<PelyxNavigationTitleDisplay> {
    static constexpr std::array<std::string_view, 3> rawValues{"automatic", "inline", "large"};
};
