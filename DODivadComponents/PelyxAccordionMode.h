#pragma once

#include <array>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"

// How many sections of an accordion may be open at once.
enum class PelyxAccordionMode {
    // Any number.
    multiple,
    // At most one: opening a section closes the others.
    single,
};

template <>
struct PelyxRawEnumTraits<PelyxAccordionMode> {
    static constexpr std::array<std::string_view, 2> rawValues{"multiple", "single"};
};
