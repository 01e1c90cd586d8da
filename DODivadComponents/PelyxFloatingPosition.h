#pragma once

#include "DODivadCore/PelyxRawEnum.h"
#include "Platform/UI/Alignment.h"

// Where a floating action button hovers over its content (leading and trailing follow the
// layout direction).
enum class PelyxFloatingPosition { bottomTrailing, bottomLeading, bottomCenter, topTrailing, topLeading };

template <>
struct PelyxRawEnumTraits<PelyxFloatingPosition> {
    static constexpr std::array<std::string_view, 5> rawValues{"bottomTrailing", "bottomLeading", "bottomCenter",
                                                               "topTrailing", "topLeading"};
};

// The alignment of the button in its content: bottom trailing, bottom leading, bottom
// (centred), top trailing, top leading.
ui::Alignment alignment(PelyxFloatingPosition position);
