#pragma once

#include <memory>
#include <optional>

#include "DODivadMaps/PelyxMapEngine.h"
#include "Platform/Foundation/Observed.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Controls/ClosedRange.h"
#include "Platform/UI/Maps/MapCameraPosition.h"

namespace ui {
class View;
}  // namespace ui

// The kit's map engine over the platform's map view: the host binds the view's position to
// `position` and reports every camera the view settles on to `cameraChanged`; the engine
// turns that camera into a heading and zoom availability, and answers the controls by
// computing a new camera and publishing it as the position. Zoom steps halve or double the
// distance within `distanceRange` (which limits the buttons only; the map's own limits bound
// its gestures). Holds no timer and knows nothing of location permissions.
//
//   auto engine = std::make_shared<PelyxMapKitEngine>(ui::MapCameraPosition::fromCamera(start),
//                                                     ui::ClosedRange{150, 20'000'000});
//   ui::ZStack(ui::Alignment::topTrailing, {PelyxMapKitEngine::map(engine), PelyxMapControls::bound(engine)})
//
// Observable; setting a value equal to the stored one notifies no one. Main actor only.
class PelyxMapKitEngine final : public PelyxMapEngine {
public:
    // Keeps both; the camera starts as the position's own camera (none for a user-location or
    // automatic position).
    PelyxMapKitEngine(ui::MapCameraPosition position, ui::ClosedRange distanceRange);

    const ui::MapCameraPosition& position() const { return position_.get(); }
    void setPosition(ui::MapCameraPosition position) { position_.set(std::move(position)); }
    // The last camera the map reported or the engine set; none until one is known.
    const std::optional<ui::MapCamera>& camera() const { return camera_.get(); }
    const ui::ClosedRange& distanceRange() const { return distanceRange_.get(); }
    void setDistanceRange(ui::ClosedRange range) { distanceRange_.set(range); }

    // Stores a camera the map reports.
    void cameraChanged(const ui::MapCamera& camera) { camera_.set(std::optional<ui::MapCamera>(camera)); }

    std::optional<double> heading() const override;
    bool canZoomIn() const override;
    bool canZoomOut() const override;
    void zoomIn() override;
    void zoomOut() override;
    void resetNorth() override;
    // The user's location (not following the heading), with the current position as fallback.
    void centerOnUser() override;

    // A binding of `position` that keeps the engine alive.
    static ui::Binding<ui::MapCameraPosition> positionBinding(std::shared_ptr<PelyxMapKitEngine> engine);
    // The platform's map view wired to the engine: bound to its position, reporting cameras.
    static ui::View map(std::shared_ptr<PelyxMapKitEngine> engine);

private:
    void publish(const ui::MapCamera& camera);

    fnd::Observed<ui::MapCameraPosition> position_;
    fnd::Observed<std::optional<ui::MapCamera>> camera_;
    fnd::Observed<ui::ClosedRange> distanceRange_;
};
