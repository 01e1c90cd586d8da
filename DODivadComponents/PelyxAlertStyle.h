#pragma once

#include <array>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"

// How a dialog is presented: as an alert, or as a confirmation dialog.
enum class PelyxAlertStyle { alert, confirmation };

template <>
struct PelyxRawEnumTraits<PelyxAlertStyle> {
    static constexpr std::array<std::string_view, 2> rawValues{"alert", "confirmation"};
};
