/*
 * Derives three colours in sequence: the background from surface and tint, the foreground judged
 * against that background, and the accent, which may fall back to the foreground. The order
 * matters because each step reads what the earlier ones stored.
 */
#include "DODivadComponents/PelyxTintedColors.h"

#include <cmath>

PelyxTintedColors::PelyxTintedColors(const PelyxRGBA& tint, const PelyxRGBA& surface, const PelyxRGBA& text,
                                     double intensity)
    : background(0, 0, 0, 1), foreground(0, 0, 0, 1), accent(0, 0, 0, 1) {
    const PelyxRGBA opaqueSurface = PelyxRGBA::componentByte(surface.alpha()) == 255 ? surface : surface.withAlpha(1);
    const PelyxRGBA opaqueTint = tint.withAlpha(1);
    background = opaqueSurface.mixed(opaqueTint, clampedIntensity(intensity));
    foreground = readableForeground(text.withAlpha(1), background, minimumTextContrast);
    // A tint at 2.5:1 on the background misses the 3.0 minimum, so the accent becomes the
    // foreground; at exactly 3.0 the tint is kept.
    accent = opaqueTint.contrastRatio(background) >= minimumAccentContrast ? opaqueTint : foreground;
}

PelyxRGBA PelyxTintedColors::readableForeground(const PelyxRGBA& preferred, const PelyxRGBA& background,
                                                double minimumContrast) {
    if (preferred.contrastRatio(background) >= minimumContrast) return preferred;
    const bool whiteReadsAtLeastAsWell =
        PelyxRGBA::white.contrastRatio(background) >= PelyxRGBA::black.contrastRatio(background);
    return whiteReadsAtLeastAsWell ? PelyxRGBA::white : PelyxRGBA::black;
}

double PelyxTintedColors::clampedIntensity(double intensity) {
    if (std::isnan(intensity)) return 0;
    // An intensity of 1.4 becomes 1 and -0.2 becomes 0.
    return std::fmin(std::fmax(intensity, 0.0), 1.0);
}
