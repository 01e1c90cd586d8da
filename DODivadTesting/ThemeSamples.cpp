/*
 * Prepares themes for colour and density tests and resolves single roles to the colour a component
 * should show. The themes are copies, so changing them leaves the shared built-in ones as they
 * were.
 */
#include "DODivadTesting/ThemeSamples.h"

#include "DODivadThemes/ResolvedPelyxTheme.h"

namespace kit_test {

PelyxTheme themeWithDensity(PelyxDensity density) {
    PelyxTheme theme = PelyxTheme::system();
    theme.density = density;
    return theme;
}

PelyxTheme paletteTheme() {
    PelyxTheme theme = PelyxTheme::ocean();
    for (PelyxPalette* palette : {&theme.light, &theme.dark}) {
        const PelyxPalette filled = *palette;
        for (PelyxColorToken role : allCases<PelyxColorToken>) {
            // Only a role the palette lacks gets the grey; Ocean's own colours stay.
            if (!filled[role]) palette->set(role, PelyxRGBA::fromRgb(0x808080));
        }
    }
    return theme;
}

ui::ResolvedColor roleColor(const PelyxTheme& theme, PelyxColorToken role, ui::ColorScheme scheme,
                            ui::ColorSchemeContrast contrast) {
    // The platform is fixed, so the expected colour does not depend on where the test runs.
    const ResolvedPelyxTheme resolved(theme, scheme, contrast, PelyxPlatform::macOS);
    return resolved.color(role).resolve(scheme, contrast);
}

}  // namespace kit_test
