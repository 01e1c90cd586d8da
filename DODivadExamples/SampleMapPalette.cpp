/*
 * Chooses a dark or a light variant for every map colour, then blends the tint into land and block
 * alone.
 */
#include "DODivadExamples/SampleMapPalette.h"

namespace {

// Dividing by 255.0 keeps the fraction; an integer division would turn every channel below 255
// into 0.
ui::Color rgb(int red, int green, int blue) { return ui::Color(red / 255.0, green / 255.0, blue / 255.0); }

constexpr double tintShare = 0.14;

}  // namespace

// The dark flag is not kept, so a theme change needs a new palette.
SampleMapPalette::SampleMapPalette(bool isDark, const ui::Color& tint)
    : land((isDark ? rgb(29, 32, 37) : rgb(244, 241, 235)).mix(tint, tintShare)),
      block((isDark ? rgb(39, 43, 50) : rgb(231, 226, 216)).mix(tint, tintShare)),
      street(isDark ? rgb(58, 64, 74) : rgb(255, 255, 255)),
      casing(isDark ? rgb(20, 22, 26) : rgb(216, 211, 200)),
      avenue(isDark ? rgb(110, 98, 64) : rgb(252, 233, 174)),
      avenueCasing(isDark ? rgb(43, 39, 24) : rgb(230, 201, 119)),
      park(isDark ? rgb(31, 61, 44) : rgb(203, 230, 190)),
      parkPath(isDark ? rgb(44, 85, 64) : rgb(228, 242, 220)),
      water(isDark ? rgb(23, 54, 79) : rgb(166, 208, 236)),
      rail(isDark ? rgb(74, 80, 89) : rgb(185, 180, 170)) {}
