/*
 * Moves the simulated camera through its own setters, so observers hear of a step as they would of
 * a directly set value.
 */
#include "DODivadExamples/SampleMapEngine.h"

#include <cmath>

#include "DODivadMaps/PelyxHeading.h"

void SampleMapEngine::zoomIn() {
    if (canZoomIn()) setZoomLevel(zoomLevel() + 1);
}

void SampleMapEngine::zoomOut() {
    if (canZoomOut()) setZoomLevel(zoomLevel() - 1);
}

void SampleMapEngine::resetNorth() { setHeading(0.0); }

void SampleMapEngine::centerOnUser() { setFollowingUser(!isFollowingUser()); }

void SampleMapEngine::rotate(double degrees) {
    // A heading of 350 turned by 20 sums to 370, stored as 10.
    const double sum = heading().value_or(0) + degrees;
    setHeading(std::isfinite(sum) ? PelyxHeading::normalized(sum) : 0.0);
}
