/*
 * Loads the positioning library from the executable's directory on the first start and keeps the
 * source its entry makes, whose fixes are handed to setLocation.
 */
#include "Platform/Host/internal/QtUserLocation.h"

#include <cstdio>

#include "Platform/Foundation/LoadableLibrary.h"
#include "Platform/Foundation/ProcessInfo.h"

namespace host {

QtUserLocation::QtUserLocation() = default;

QtUserLocation::~QtUserLocation() = default;

void QtUserLocation::start() {
    if (isStarted) {
        return;
    }
    // Set before the load, so a load that fails is not tried again on a later start.
    isStarted = true;
    const auto entry = fnd::loadLibraryEntry(fnd::ProcessInfo::executableDirectory() + "/" + positioningLibraryName,
                                             locationSourceEntryName);
    if (!entry.ok()) {
        std::fprintf(stderr, "The user's location is unavailable: %s\n", entry.error().message.c_str());
        return;  // maps show their fallback
    }
    const auto startSource = reinterpret_cast<LocationSourceEntry>(entry.value());
    source.reset(startSource([this](const ui::UserLocationFix& next) { setLocation(next); }));
}

}  // namespace host
