// The positioning library's entry: fixes from Qt Positioning's default source (GeoClue on Linux).

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QObject>

#include "Platform/Host/Positioning/LocationSource.h"

namespace host {
namespace {

// Keeps one position source running for as long as it lives; each valid position becomes a fix
// passed to the callback.
class QtLocationSource final : public LocationSource {
public:
    QtLocationSource(QGeoPositionInfoSource* source, std::function<void(const ui::UserLocationFix&)> report) {
        // The source becomes a child of context_, so destroying this object deletes it and ends
        // the updates.
        source->setParent(&context_);
        QObject::connect(source, &QGeoPositionInfoSource::positionUpdated, &context_,
                         [report = std::move(report)](const QGeoPositionInfo& info) {
                             const QGeoCoordinate coordinate = info.coordinate();
                             // A position without a usable latitude and longitude is dropped, for
                             // example one with latitude 95.
                             if (!coordinate.isValid()) return;
                             ui::UserLocationFix fix;
                             fix.coordinate = {coordinate.latitude(), coordinate.longitude()};
                             // Accuracy and heading are optional: unless the position carries
                             // them, the fix keeps its defaults.
                             if (info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy))
                                 fix.horizontalAccuracy = info.attribute(QGeoPositionInfo::HorizontalAccuracy);
                             if (info.hasAttribute(QGeoPositionInfo::Direction))
                                 fix.heading = info.attribute(QGeoPositionInfo::Direction);
                             report(fix);
                         });
        // Started after connecting, so that an early position is not missed.
        source->startUpdates();
    }

private:
    QObject context_;  // owns the source and its connections
};

}  // namespace
}  // namespace host

// Exported without C++ name mangling, so that the host can look it up by locationSourceEntryName.
extern "C" __attribute__((visibility("default"))) host::LocationSource* locationSourceEntry(
    std::function<void(const ui::UserLocationFix&)> report) {
    QGeoPositionInfoSource* const source = QGeoPositionInfoSource::createDefaultSource(nullptr);
    if (source == nullptr) return nullptr;  // no location service on this system
    return new host::QtLocationSource(source, std::move(report));
}
