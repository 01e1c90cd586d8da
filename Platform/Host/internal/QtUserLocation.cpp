#include "Platform/Host/internal/QtUserLocation.h"

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>

namespace host {

QtUserLocation::QtUserLocation() = default;

QtUserLocation::~QtUserLocation() = default;

void QtUserLocation::start() {
    if (isStarted) {
        return;
    }
    isStarted = true;
    source = QGeoPositionInfoSource::createDefaultSource(&context);
    if (source == nullptr) {
        return;  // no location service on this system: maps show their fallback
    }
    QObject::connect(source, &QGeoPositionInfoSource::positionUpdated, &context, [this](const QGeoPositionInfo& info) {
        const QGeoCoordinate coordinate = info.coordinate();
        if (!coordinate.isValid()) {
            return;
        }
        ui::UserLocationFix next;
        next.coordinate = {coordinate.latitude(), coordinate.longitude()};
        if (info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy)) {
            next.horizontalAccuracy = info.attribute(QGeoPositionInfo::HorizontalAccuracy);
        }
        if (info.hasAttribute(QGeoPositionInfo::Direction)) {
            next.heading = info.attribute(QGeoPositionInfo::Direction);
        }
        if (fix != next) {
            fix = next;
            notifyChanged();
        }
    });
    source->startUpdates();
}

}  // namespace host
