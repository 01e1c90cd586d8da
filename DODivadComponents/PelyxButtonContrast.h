#pragma once

// The rule that decides the label colour of a filled (prominent) button: white unless white
// is not readable enough on the fill, then near-black. It asks only whether white reaches
// 2.5:1 and does not compare against the near-black alternative (badges and tiles use the
// theme's labelColor, which does).
namespace PelyxButtonContrast {

// White labels need at least this WCAG contrast ratio on the fill.
inline constexpr double minimumWhiteContrast = 2.5;

struct Preference {
    bool prefersDarkLabel = false;
    // 1.05 / (L + 0.05), with L the relative luminance of the fill.
    double whiteContrast = 21;
};

// For a fill given by its linear-light red, green and blue (0...1): whether the label should
// be near-black (white contrast below 2.5; exactly 2.5 keeps white) and white's contrast.
Preference prefersDarkLabel(double red, double green, double blue);

}  // namespace PelyxButtonContrast
