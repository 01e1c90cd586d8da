#pragma once

#include <array>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"

// The model picker's form: a compact menu, or an inline list of cards by provider.
enum class PelyxModelPickerStyle {
    menu,
    list,
};

template <>
struct PelyxRawEnumTraits<PelyxModelPickerStyle> {
    static constexpr std::array<std::string_view, 2> rawValues{"menu", "list"};
};
