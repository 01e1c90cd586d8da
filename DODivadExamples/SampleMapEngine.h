#pragma once

#include <optional>

#include "DODivadMaps/PelyxMapEngine.h"
#include "Platform/Foundation/Observed.h"

// A simulated map camera for the drawn sample map, so the kit's map controls and compass can
// drive it as they drive a real map: a heading (40 at first), a whole zoom level within 0…4
// (2 at first) and whether it follows the user (not at first). Nothing here reaches a map
// service or a location service. The properties can also be set directly (the example
// screens bind them to their controls), stored as given; the engine's own operations keep
// the level within its range and a heading they set within [0, 360). Observable; setting an
// equal value notifies no one. Main actor only.
class SampleMapEngine final : public PelyxMapEngine {
public:
    static constexpr int lowestZoomLevel = 0;
    static constexpr int highestZoomLevel = 4;

    std::optional<double> heading() const override { return heading_.get(); }
    void setHeading(std::optional<double> heading) { heading_.set(heading); }
    int zoomLevel() const { return zoomLevel_.get(); }
    void setZoomLevel(int level) { zoomLevel_.set(level); }
    bool isFollowingUser() const { return isFollowingUser_.get(); }
    void setFollowingUser(bool isFollowing) { isFollowingUser_.set(isFollowing); }

    bool canZoomIn() const override { return zoomLevel() < highestZoomLevel; }
    bool canZoomOut() const override { return zoomLevel() > lowestZoomLevel; }
    // One level closer, unless at the highest.
    void zoomIn() override;
    // One level farther, unless at the lowest.
    void zoomOut() override;
    // North up: the heading becomes 0.
    void resetNorth() override;
    // Turns following the user on, or off again.
    void centerOnUser() override;

    // Turns the heading (0 when unknown) by `degrees`, into [0, 360); a sum that is not
    // finite gives 0.
    void rotate(double degrees);

private:
    fnd::Observed<std::optional<double>> heading_{*this, 40.0};
    fnd::Observed<int> zoomLevel_{*this, 2};
    fnd::Observed<bool> isFollowingUser_{*this, false};
};
