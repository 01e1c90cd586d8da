#pragma once

// ui::MapCameraPosition: what a map view is asked to show, the value of its position binding.
//
//   fromCamera(camera)                     exactly this camera
//   userLocation(followsHeading, fallback) the user's location as the location service reports
//                                          it (keeping the distance, heading and pitch shown),
//                                          or the fallback position while none is known
//   automatic()                            the whole world
//
// Equal when of the same kind with equal values (fallbacks compared in depth).

#include <memory>
#include <optional>

#include "Platform/UI/Maps/MapCamera.h"

namespace ui {

class MapCameraPosition {
public:
    enum class Kind : unsigned char { automatic, camera, userLocation };

    static MapCameraPosition automatic();
    static MapCameraPosition fromCamera(MapCamera camera);
    static MapCameraPosition userLocation(bool followsHeading, MapCameraPosition fallback);

    Kind kind() const { return kind_; }
    // The camera of a position made from one; none for the other kinds.
    std::optional<MapCamera> camera() const;
    bool isUserLocation() const { return kind_ == Kind::userLocation; }
    // Whether a user-location position turns the map with the user's heading.
    bool followsHeading() const { return followsHeading_; }
    // The position a user-location position shows while no location is known.
    const MapCameraPosition* fallback() const { return fallback_.get(); }

    friend bool operator==(const MapCameraPosition& a, const MapCameraPosition& b);

private:
    Kind kind_ = Kind::automatic;
    MapCamera camera_;
    bool followsHeading_ = false;
    std::shared_ptr<const MapCameraPosition> fallback_;
};

}  // namespace ui
