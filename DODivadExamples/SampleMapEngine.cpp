#include "DODivadExamples/SampleMapEngine.h"

#include <cmath>

#include "DODivadMaps/PelyxHeading.h"

void SampleMapEngine::zoomIn() {
    if (canZoomIn()) setZoomLevel(zoomLevel_ + 1);
}

void SampleMapEngine::zoomOut() {
    if (canZoomOut()) setZoomLevel(zoomLevel_ - 1);
}

void SampleMapEngine::resetNorth() { setHeading(0.0); }

void SampleMapEngine::centerOnUser() { setFollowingUser(!isFollowingUser_); }

void SampleMapEngine::rotate(double degrees) {
    const double sum = heading_.value_or(0) + degrees;
    setHeading(std::isfinite(sum) ? PelyxHeading::normalized(sum) : 0.0);
}
