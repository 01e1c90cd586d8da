#pragma once

#include "DODivadCore/PelyxRawEnum.h"

#include <array>
#include <string_view>

/// The thinking indicator's look: a capsule chip with an animated ellipsis, or a plain label.
enum class PelyxThinkingIndicatorStyle {
    chip,
    plain,
};

template <>
struct PelyxRawEnumTraits<PelyxThinkingIndicatorStyle> {
    static constexpr std::array<std::string_view, 2> rawValues{"chip", "plain"};
};
