#pragma once

#include "DODivadTokens/PelyxRGBA.h"
#include "Platform/UI/Color.h"

// Conversions between the kit's colour value and the platform's colour.
namespace PelyxThemeResolver {

// The sRGB platform colour with the same red, green, blue and, as opacity, alpha.
ui::Color color(const PelyxRGBA& rgba);
// The colour resolved in an environment, as gamma-encoded sRGB components and opacity
// (each clamped to 0...1).
PelyxRGBA rgba(const ui::Color& color, const ui::EnvironmentValues& environment);

}  // namespace PelyxThemeResolver
