#pragma once

// ui::UserLocation: where the desktop's location service says the user is, for map views that
// show the user or centre on them. The application's host installs a provider backed by the
// system's service; until one is installed, and whenever the service has not answered (no
// service, permission refused, no fix yet), there is no location and maps show their fallback.
//
//   ui::UserLocation::provider().start();                 // a map showing the user appeared
//   if (auto fix = ui::UserLocation::provider().location()) center(fix->coordinate);
//
// A provider is observable: a new fix is told to the views that read the location, so they
// redraw; a provider reports its fixes through `setLocation`.
// Main actor only.

#include <memory>
#include <optional>
#include <utility>

#include "Platform/Foundation/Observable.h"
#include "Platform/Foundation/Observed.h"
#include "Platform/UI/Maps/GeoCoordinate.h"

namespace ui {

struct UserLocationFix {
    GeoCoordinate coordinate;
    double horizontalAccuracy = -1;  // metres; negative when unknown
    std::optional<double> heading;   // degrees clockwise from north, when moving or known
    friend bool operator==(const UserLocationFix&, const UserLocationFix&) = default;
};

class UserLocationProvider : public fnd::Observable {
public:
    // The last fix the service reported; none while it knows none.
    const std::optional<UserLocationFix>& location() const { return location_.get(); }
    // Asks the service for fixes; calling it again does nothing more.
    virtual void start() = 0;

protected:
    // A fix the service reported (none: it lost it); an equal fix tells no one.
    void setLocation(std::optional<UserLocationFix> fix) { location_.set(std::move(fix)); }

private:
    fnd::Observed<std::optional<UserLocationFix>> location_{*this};
};

namespace UserLocation {

// The installed provider, or one that never knows a location.
UserLocationProvider& provider();
// Makes `provider` the one maps read (null: back to none); returns the one it replaces.
std::shared_ptr<UserLocationProvider> install(std::shared_ptr<UserLocationProvider> provider);

}  // namespace UserLocation

}  // namespace ui
