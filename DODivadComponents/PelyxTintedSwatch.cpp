/*
 * Turns a theme role into platform colours by one of two routes, depending on whether the theme
 * yields plain RGBA values. With them the colours are computed and checked for contrast; without
 * them platform colours are mixed directly, and a solid fill is resolved in the environment before
 * its label is chosen.
 */
#include "DODivadComponents/PelyxTintedSwatch.h"

#include "DODivadThemes/PelyxThemeResolver.h"
#include "DODivadThemes/ResolvedPelyxTheme.h"
#include "Platform/UI/Environment.h"

PelyxTintedSwatch::PelyxTintedSwatch(PelyxColorToken role, const ResolvedPelyxTheme& theme, double intensity) {
    const auto tint = theme.rgba(role);
    const auto surface = theme.rgba(PelyxColorToken::surface);
    const auto text = theme.rgba(PelyxColorToken::textPrimary);
    // One missing value sends the whole swatch to the fallback, so computed and system colours are
    // not combined.
    if (tint && surface && text) {
        const PelyxTintedColors colors(*tint, *surface, *text, intensity);
        background = PelyxThemeResolver::color(colors.background);
        foreground = PelyxThemeResolver::color(colors.foreground);
        accent = PelyxThemeResolver::color(colors.accent);
        return;
    }
    // The other route clamps inside PelyxTintedColors; doing it here makes an intensity of 2 count
    // as 1 on both.
    const double fraction = PelyxTintedColors::clampedIntensity(intensity);
    const ui::Color roleColor = theme.color(role);
    background = theme.color(PelyxColorToken::surface).mix(roleColor, fraction, ui::ColorMixSpace::perceptual);
    foreground = theme.color(PelyxColorToken::textPrimary);
    accent = roleColor;
}

PelyxTintedSwatch::Solid PelyxTintedSwatch::solid(PelyxColorToken role, const ResolvedPelyxTheme& theme,
                                                  const ui::EnvironmentValues& environment) {
    const ui::Color fill = theme.color(role);
    if (theme.rgba(role)) return {fill, theme.labelColor(role)};
    return {fill, ResolvedPelyxTheme::labelOnFill(PelyxThemeResolver::rgba(fill, environment))};
}
