#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"
#include "Platform/UI/Button.h"

// What a dialog button does in its dialog: an ordinary choice, the way out, or a choice
// that destroys something.
enum class PelyxAlertButtonRole { default_, cancel, destructive };

template <>
struct PelyxRawEnumTraits<PelyxAlertButtonRole> {
    static constexpr std::array<std::string_view, 3> rawValues{"default", "cancel", "destructive"};
};

// The platform button role of a dialog button role (none for `default_`).
std::optional<ui::ButtonRole> buttonRole(PelyxAlertButtonRole role);
