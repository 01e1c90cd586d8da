#pragma once

#include <cstdint>

#include "DODivadCore/PelyxRawEnum.h"

namespace ui {
enum class ControlSize : std::uint8_t;
}

// The size at which a kit control is drawn. Its sizes in points per platform are the
// control metrics of the design tokens.
enum class PelyxControlSize { small, regular, large };

template <>
struct PelyxRawEnumTraits<PelyxControlSize> {
    static constexpr std::array<std::string_view, 3> rawValues{"small", "regular", "large"};
};

// The platform control size of the same name (small, regular, large).
ui::ControlSize controlSize(PelyxControlSize size);
