#pragma once

#include <array>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"

// The look of a badge's capsule: filled, softly tinted or outlined.
enum class PelyxBadgeStyle { solid, soft, outline };

template <>
struct PelyxRawEnumTraits<PelyxBadgeStyle> {
    static constexpr std::array<std::string_view, 3> rawValues{"solid", "soft", "outline"};
};
