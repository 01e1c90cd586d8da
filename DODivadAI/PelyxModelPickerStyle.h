#pragma once

#include "DODivadCore/PelyxRawEnum.h"

#include <array>
#include <string_view>

/// The model picker's form: a compact menu, or an inline list of cards by provider.
enum class PelyxModelPickerStyle {
    menu,
    list,
};

template <>
struct PelyxRawEnumTraits<PelyxModelPickerStyle> {
    static constexpr std::array<std::string_view, 2> rawValues{"menu", "list"};
};
