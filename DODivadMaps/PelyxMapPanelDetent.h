#pragma once

#include "DODivadCore/PelyxRawEnum.h"

// How tall a map panel stands: only its top rows (peek; the sheet is 96 points high), its
// content at a limited height (half), or all the height it has (full). Raw values are the
// case names, compared exactly.
enum class PelyxMapPanelDetent { peek, half, full };

template <>
struct PelyxRawEnumTraits<PelyxMapPanelDetent> {
    static constexpr std::array<std::string_view, 3> rawValues{"peek", "half", "full"};
};
