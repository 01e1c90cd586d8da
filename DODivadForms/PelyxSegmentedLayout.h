#pragma once

#include "DODivadCore/PelyxRawEnum.h"

// When a segmented control shows segments and when it falls back to a menu.
namespace PelyxSegmentedLayout {

enum class Presentation { segmentedIfFits, menu };

// `menu` for fewer than two options, more than `maximumSegments`, or an accessibility text
// size; else `segmentedIfFits` (segments when they fit the width, else a menu).
Presentation presentation(int optionCount, bool isAccessibilitySize, int maximumSegments);

}  // namespace PelyxSegmentedLayout

template <>
struct PelyxRawEnumTraits<PelyxSegmentedLayout::Presentation> {
    static constexpr std::array<std::string_view, 2> rawValues{"segmentedIfFits", "menu"};
};
