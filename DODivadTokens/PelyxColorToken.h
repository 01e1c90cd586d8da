#pragma once

#include "DODivadCore/PelyxRawEnum.h"

// A colour role: components ask a theme for a role, never for a fixed colour. Declaration
// order is the order of palettes in files and in exported code. The raw value (the case
// name) is the role's key in a palette's JSON object.
enum class PelyxColorToken {
    primary,
    secondary,
    accent,
    destructive,
    success,
    warning,
    background,
    surface,
    textPrimary,
    textSecondary,
    separator,
    focusRing,
};

template <>
struct PelyxRawEnumTraits<PelyxColorToken> {
    static constexpr std::array<std::string_view, 12> rawValues{
        "primary",    "secondary", "accent",      "destructive",   "success",   "warning",
        "background", "surface",   "textPrimary", "textSecondary", "separator", "focusRing"};
};
