#pragma once

#include "DODivadCore/PelyxRawEnum.h"

// The look of every kit button: regular glass, or prominent glass filled with the theme's
// primary colour (the destructive colour for destructive buttons). Under the kit's Reduce
// Transparency override they become the bordered and bordered-prominent styles.
enum class PelyxButtonVariant { regular, prominent };

template <>
struct PelyxRawEnumTraits<PelyxButtonVariant> {
    static constexpr std::array<std::string_view, 2> rawValues{"regular", "prominent"};
};
