/*
 * Drives a map through two observed values: the position, which the map is bound to, and the last
 * known camera, from which heading and zoom flags are computed. Zoom and north commands copy that
 * camera, change one field and publish the copy to both; map reports update the camera alone.
 */
#include "DODivadMaps/PelyxMapKitEngine.h"

#include "DODivadMaps/PelyxHeading.h"
#include "DODivadMaps/PelyxMapZoom.h"
#include "Platform/UI/Maps/MapView.h"

// The camera is read from position_, as the parameter has been moved from by then; this relies on
// position_ being declared before camera_.
PelyxMapKitEngine::PelyxMapKitEngine(ui::MapCameraPosition position, ui::ClosedRange distanceRange)
    : position_(*this, std::move(position)),
      camera_(*this, position_.get().camera()),
      distanceRange_(*this, distanceRange) {}

std::optional<double> PelyxMapKitEngine::heading() const {
    if (!camera()) return std::nullopt;
    return PelyxHeading::normalized(camera()->heading);
}

bool PelyxMapKitEngine::canZoomIn() const {
    return camera() && PelyxMapZoom::canZoomIn(camera()->distance, distanceRange());
}

bool PelyxMapKitEngine::canZoomOut() const {
    return camera() && PelyxMapZoom::canZoomOut(camera()->distance, distanceRange());
}

void PelyxMapKitEngine::zoomIn() {
    if (!camera()) return;
    ui::MapCamera next = *camera();
    next.distance = PelyxMapZoom::distanceAfter(PelyxMapZoom::Direction::in, camera()->distance, 2, distanceRange());
    publish(next);
}

void PelyxMapKitEngine::zoomOut() {
    if (!camera()) return;
    ui::MapCamera next = *camera();
    next.distance = PelyxMapZoom::distanceAfter(PelyxMapZoom::Direction::out, camera()->distance, 2, distanceRange());
    publish(next);
}

void PelyxMapKitEngine::resetNorth() {
    if (!camera()) return;
    ui::MapCamera next = *camera();
    next.heading = 0;
    publish(next);
}

// Needs no known camera, and leaves the stored one as it is until the map reports a new one.
void PelyxMapKitEngine::centerOnUser() {
    setPosition(ui::MapCameraPosition::userLocation(/*followsHeading=*/false, position()));
}

// Storing the camera here, without waiting for the map's report, lets quick taps add up: from
// 1,000, two zooms in ask for 500 and then 250 if the range allows.
void PelyxMapKitEngine::publish(const ui::MapCamera& camera) {
    cameraChanged(camera);
    setPosition(ui::MapCameraPosition::fromCamera(camera));
}

ui::Binding<ui::MapCameraPosition> PelyxMapKitEngine::positionBinding(std::shared_ptr<PelyxMapKitEngine> engine) {
    return ui::Binding<ui::MapCameraPosition>(
        [engine] { return engine->position(); },
        [engine](const ui::MapCameraPosition& position) { engine->setPosition(position); });
}

ui::View PelyxMapKitEngine::map(std::shared_ptr<PelyxMapKitEngine> engine) {
    return ui::MapView{.position = positionBinding(engine),
                       .onCameraChange = [engine](const ui::MapCamera& camera) { engine->cameraChanged(camera); }};
}
