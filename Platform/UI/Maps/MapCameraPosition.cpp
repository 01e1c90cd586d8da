/*
 * Builds the three kinds of position and compares them. Each kind sets only the fields it uses and
 * leaves the rest at their defaults.
 */
#include "Platform/UI/Maps/MapCameraPosition.h"

namespace ui {

MapCameraPosition MapCameraPosition::automatic() { return {}; }

MapCameraPosition MapCameraPosition::fromCamera(MapCamera camera) {
    MapCameraPosition position;
    position.kind_ = Kind::camera;
    position.camera_ = camera;
    return position;
}

MapCameraPosition MapCameraPosition::userLocation(bool followsHeading, MapCameraPosition fallback) {
    MapCameraPosition position;
    position.kind_ = Kind::userLocation;
    position.followsHeading_ = followsHeading;
    // The fallback is held by pointer because a class cannot contain itself by value; being const,
    // it can be shared between copies.
    position.fallback_ = std::make_shared<const MapCameraPosition>(std::move(fallback));
    return position;
}

std::optional<MapCamera> MapCameraPosition::camera() const {
    if (kind_ != Kind::camera) return std::nullopt;
    return camera_;
}

bool operator==(const MapCameraPosition& a, const MapCameraPosition& b) {
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
        case MapCameraPosition::Kind::automatic: return true;
        case MapCameraPosition::Kind::camera: return a.camera_ == b.camera_;
        case MapCameraPosition::Kind::userLocation:
            if (a.followsHeading_ != b.followsHeading_) return false;
            // The same object, or two nulls, needs no further comparison; otherwise the values are
            // compared down the chain.
            if (a.fallback_ == b.fallback_) return true;
            return a.fallback_ && b.fallback_ && *a.fallback_ == *b.fallback_;
    }
    return false;
}

}  // namespace ui
