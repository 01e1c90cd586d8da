#pragma once

// Themes for tests that read which colour role a component used: the System theme at another
// density, a theme defining every role, and the colour a role resolves to.

#include "DODivadThemes/PelyxTheme.h"
#include "Platform/UI/Color.h"

namespace kit_test {

// A copy of the System theme with another density.
PelyxTheme themeWithDensity(PelyxDensity density);

// A theme whose palettes define every role, so colours do not depend on system colours.
PelyxTheme paletteTheme();

// The colour a role resolves to in a theme and colour scheme.
ui::ResolvedColor roleColor(const PelyxTheme& theme, PelyxColorToken role,
                            ui::ColorScheme scheme = ui::ColorScheme::light,
                            ui::ColorSchemeContrast contrast = ui::ColorSchemeContrast::standard);

}  // namespace kit_test
