#pragma once

#include <array>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"

// The thinking indicator's look: a capsule chip with an animated ellipsis, or a plain label.
enum class PelyxThinkingIndicatorStyle {
    chip,
    plain,
};

template <>
struct PelyxRawEnumTraits<PelyxThinkingIndicatorStyle> {
    static constexpr std::array<std::string_view, 2> rawValues{"chip", "plain"};
};
