#include "DODivadComponents/PelyxButtonContrast.h"

PelyxButtonContrast::Preference PelyxButtonContrast::prefersDarkLabel(double red, double green, double blue)
{
    const double luminance = 0.2126 * red + 0.7152 * green + 0.0722 * blue;
    const double whiteContrast = 1.05 / (luminance + 0.05);
    return {whiteContrast < minimumWhiteContrast, whiteContrast};
}
