/*
 * Turns a requested scale, pan or page step into one that can be shown, putting a neutral value in
 * place of NaN.
 */
#include "DODivadMedia/PelyxGalleryZoom.h"

#include <algorithm>
#include <cmath>

namespace PelyxGalleryZoom {
namespace {

double clampedComponent(double value, double extent, double zoom) {
    const double limit = std::max(extent, 0.0) * zoom * 0.5;
    // Tested first, because std::clamp would hand a NaN back.
    if (std::isnan(value)) return 0;
    return std::clamp(value, -limit, limit);
}

}  // namespace

double clampedScale(double scale) {
    if (std::isnan(scale)) return minimumScale;
    return std::clamp(scale, minimumScale, maximumScale);
}

double wheeledScale(double scale, double deltaY) {
    // A delta of -39 multiplies the scale by 1.5, and -78 by 2.25.
    return clampedScale(scale * std::pow(zoomStep, -deltaY / wheelPointsPerStep));
}

double toggledScale(double scale) { return clampedScale(scale) > minimumScale ? minimumScale : doubleTapScale; }

ui::Size clampedOffset(ui::Size offset, double scale, ui::Size size) {
    // At scale 2.5 this is 1.5, so a page 400 wide can pan 300 either way.
    const double zoom = clampedScale(scale) - 1;
    return {clampedComponent(offset.width, size.width, zoom), clampedComponent(offset.height, size.height, zoom)};
}

int steppedIndex(int index, int step, int count) {
    if (count <= 0) return 0;
    // Added in a wider type, so an index near the limit of int cannot overflow.
    const long long moved = static_cast<long long>(index) + step;
    if (moved <= 0) return 0;
    return static_cast<int>(std::min<long long>(moved, count - 1));
}

}  // namespace PelyxGalleryZoom
