#include "DODivadMaps/PelyxMapKitEngine.h"

#include "DODivadMaps/PelyxHeading.h"
#include "DODivadMaps/PelyxMapZoom.h"
#include "Platform/UI/Maps/MapView.h"

PelyxMapKitEngine::PelyxMapKitEngine(ui::MapCameraPosition position, ui::ClosedRange distanceRange)
    : position_(std::move(position)), camera_(position_.camera()), distanceRange_(distanceRange) {}

std::optional<double> PelyxMapKitEngine::heading() const {
    if (!camera_) return std::nullopt;
    return PelyxHeading::normalized(camera_->heading);
}

bool PelyxMapKitEngine::canZoomIn() const {
    return camera_ && PelyxMapZoom::canZoomIn(camera_->distance, distanceRange_);
}

bool PelyxMapKitEngine::canZoomOut() const {
    return camera_ && PelyxMapZoom::canZoomOut(camera_->distance, distanceRange_);
}

void PelyxMapKitEngine::zoomIn() {
    if (!camera_) return;
    ui::MapCamera next = *camera_;
    next.distance = PelyxMapZoom::distanceAfter(PelyxMapZoom::Direction::in, camera_->distance, 2, distanceRange_);
    publish(next);
}

void PelyxMapKitEngine::zoomOut() {
    if (!camera_) return;
    ui::MapCamera next = *camera_;
    next.distance = PelyxMapZoom::distanceAfter(PelyxMapZoom::Direction::out, camera_->distance, 2, distanceRange_);
    publish(next);
}

void PelyxMapKitEngine::resetNorth() {
    if (!camera_) return;
    ui::MapCamera next = *camera_;
    next.heading = 0;
    publish(next);
}

void PelyxMapKitEngine::centerOnUser() { setPosition(ui::MapCameraPosition::userLocation(false, position_)); }

void PelyxMapKitEngine::publish(const ui::MapCamera& camera) {
    setProperty(camera_, std::optional<ui::MapCamera>(camera));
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
