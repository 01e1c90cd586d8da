#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"
#include "DODivadEffects/PelyxSurfaceStyle.h"

// The two looks of a card: on the opaque themed surface, or floating on glass.
enum class PelyxCardStyle { opaque, floating };

template <>
struct PelyxRawEnumTraits<PelyxCardStyle> {
    static constexpr std::array<std::string_view, 2> rawValues{"opaque", "floating"};
};

// The glass of a floating card (the theme's variant, no tint, interactive when the card is
// a button); none for an opaque card.
std::optional<PelyxSurfaceStyle> surfaceStyle(PelyxCardStyle style, bool isInteractive);
