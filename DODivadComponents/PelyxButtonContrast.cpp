/*
 * Turns the fill's linear-light channels into a luminance, then white's contrast against it, and
 * tests that with a strict less-than.
 */
#include "DODivadComponents/PelyxButtonContrast.h"

#include "Platform/UI/ResolvedColor.h"

PelyxButtonContrast::Preference PelyxButtonContrast::prefersDarkLabel(double red, double green, double blue) {
    const double luminance = ui::ResolvedColor::luminanceOfLinear(red, green, blue);
    const double whiteContrast = ui::ResolvedColor::contrastRatioOfLuminances(1, luminance);
    return {whiteContrast < minimumWhiteContrast, whiteContrast};
}
