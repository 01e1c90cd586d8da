#pragma once

#include "Platform/UI/Maps/UserLocation.h"

#include <QObject>

#include <optional>

class QGeoPositionInfoSource;

namespace host {

/// The user's location from the desktop's location service through Qt Positioning (the
/// system's default source, GeoClue on Linux). Nothing is asked of the service until a map
/// that shows the user appears; while it has not answered (no service, permission refused,
/// no fix yet) there is no location.
class QtUserLocation final : public ui::UserLocationProvider {
public:
    QtUserLocation();
    ~QtUserLocation() override;

    std::optional<ui::UserLocationFix> location() const override { return fix; }
    void start() override;

private:
    QObject context;  // owns the source and its connections
    QGeoPositionInfoSource* source = nullptr;
    bool isStarted = false;
    std::optional<ui::UserLocationFix> fix;
};

}  // namespace host
