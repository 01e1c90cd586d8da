#pragma once

#include <array>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"

// When a tab bar asks to shrink while its content scrolls. Stored and passed along; this
// desktop platform never minimises its tab bars, so the choice has no visible effect here.
enum class PelyxTabBarMinimizeBehavior { automatic, onScrollDown, onScrollUp, never };

template <>
struct PelyxRawEnumTraits<PelyxTabBarMinimizeBehavior> {
    static constexpr std::array<std::string_view, 4> rawValues{"automatic", "onScrollDown", "onScrollUp", "never"};
};
