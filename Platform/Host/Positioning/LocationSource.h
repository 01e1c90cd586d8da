#pragma once

// host::LocationSource: the system's location service through Qt Positioning, built as a library
// of its own (libpelyx-positioning.so, beside the program) that the host loads when a map first
// asks where the user is, so that a start maps neither Qt Positioning nor what it brings. The
// interface speaks in the map layer's inline types: the library links Qt alone.
//
// The library exports one C function, `locationSourceEntry` (see LocationSourceEntry). Main
// thread only; fixes arrive from Qt's event loop.

#include <functional>

#include "Platform/UI/Maps/UserLocation.h"

namespace host {

// A subscription to the system's default source of fixes; destroying it ends it.
class LocationSource {
public:
    virtual ~LocationSource() = default;
};

// Starts the system's default source, telling `report` each valid fix; null (the caller owns
// what it returns) when the system has no location service.
using LocationSourceEntry = LocationSource* (*)(std::function<void(const ui::UserLocationFix&)> report);
inline constexpr const char* locationSourceEntryName = "locationSourceEntry";
inline constexpr const char* positioningLibraryName = "libpelyx-positioning.so";

}  // namespace host
