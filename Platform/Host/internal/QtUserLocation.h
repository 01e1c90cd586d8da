#pragma once

#include <memory>

#include "Platform/Host/Positioning/LocationSource.h"
#include "Platform/UI/Maps/UserLocation.h"

namespace host {

// The user's location from the desktop's location service through Qt Positioning (the
// system's default source, GeoClue on Linux), in the positioning library loaded on start().
// Nothing is asked of the service, nor the library loaded, until a map that shows the user
// appears; while it has not answered (no service, permission refused, no fix yet, the library
// missing, which is written once to the standard error) there is no location.
class QtUserLocation final : public ui::UserLocationProvider {
public:
    QtUserLocation();
    ~QtUserLocation() override;

    void start() override;

private:
    std::unique_ptr<LocationSource> source;
    bool isStarted = false;
};

}  // namespace host
