#pragma once

#include "DODivadComponents/PelyxTintedColors.h"
#include "DODivadTokens/PelyxColorToken.h"
#include "Platform/UI/Color.h"

class ResolvedPelyxTheme;
namespace ui {
class EnvironmentValues;
}

// A soft tinted patch for a colour role of a resolved theme, as platform colours: the
// background, a readable foreground and an accent (see PelyxTintedColors).
//
// When the active palette defines the role (with the increased-contrast substitution of
// ResolvedPelyxTheme::rgba), surface and textPrimary, the colours are PelyxTintedColors of
// those three. Otherwise (a theme on system colours) the background is the surface colour
// mixed toward the role's colour by the intensity in the perceptual space, the foreground the
// textPrimary colour and the accent the role's colour.
struct PelyxTintedSwatch {
    ui::Color background;
    ui::Color foreground;
    ui::Color accent;

    PelyxTintedSwatch(PelyxColorToken role, const ResolvedPelyxTheme& theme,
                      double intensity = PelyxTintedColors::defaultIntensity);

    // A solid fill of a role with the label colour to draw on it.
    struct Solid {
        ui::Color fill;
        ui::Color label;
    };
    // The fill is the role's colour. On a palette colour the label is the theme's labelColor;
    // on a system colour the fill is resolved in `environment` and the label is white when
    // white contrasts at least as much as the near-black #0B0B0F, else that near-black.
    static Solid solid(PelyxColorToken role, const ResolvedPelyxTheme& theme, const ui::EnvironmentValues& environment);
};
