#pragma once

#include "DODivadTokens/PelyxRGBA.h"
#include "Platform/UI/TextContrast.h"

// The colours of a soft tinted patch, computed on plain colour values: a background that is
// the surface blended toward the tint, a foreground that stays readable on it, and an accent
// (the tint itself where it stands out enough, else the foreground). Contrast ratios are
// WCAG 2. Equal when all three colours are.
struct PelyxTintedColors {
    // The share of the tint in a tinted background when a caller has no reason for another.
    static constexpr double defaultIntensity = 0.14;
    // Body text on the background must reach this ratio, else white or black replaces it.
    static constexpr double minimumTextContrast = ui::minimumTextContrast;
    // The tint serves as the accent from this ratio on the background.
    static constexpr double minimumAccentContrast = 3.0;

    PelyxRGBA background;
    PelyxRGBA foreground;
    PelyxRGBA accent;

    // The surface (made opaque unless its alpha byte is already 255) mixed toward the opaque
    // tint by `intensity` clamped to 0...1 (not a number counts as 0); the opaque text colour
    // when it reaches minimumTextContrast on that, else white or black, whichever contrasts
    // more (a tie gives white); the opaque tint as accent when it reaches 3:1, else the
    // foreground.
    PelyxTintedColors(const PelyxRGBA& tint, const PelyxRGBA& surface, const PelyxRGBA& text,
                      double intensity = defaultIntensity);

    // `preferred` when its contrast on `background` reaches `minimumContrast`; otherwise
    // white or black, whichever contrasts more with the background (a tie gives white).
    static PelyxRGBA readableForeground(const PelyxRGBA& preferred, const PelyxRGBA& background,
                                        double minimumContrast);

    // An intensity as the mix uses it: clamped to 0...1, not a number as 0.
    static double clampedIntensity(double intensity);

    friend bool operator==(const PelyxTintedColors&, const PelyxTintedColors&) = default;
};
