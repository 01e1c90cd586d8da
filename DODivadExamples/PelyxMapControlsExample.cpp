/*
 * Keeps two map engines in state and builds the map of whichever one the switch selects. The
 * controls and callbacks hold shared pointers to an engine, so a press acts on the engine itself
 * and not on a copy of its camera. The world map gets its position from its engine through a
 * binding and reports camera changes back. The drawn map is rendered from its engine's present
 * state, with controls that call zoom, rotate and reset on it.
 */
#include "DODivadExamples/PelyxMapControlsExample.h"

#include <memory>

#include "DODivadComponents/PelyxIconButton.h"
#include "DODivadCore/PelyxControlSize.h"
#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/SampleMapEngine.h"
#include "DODivadExamples/internal/SampleMapView.h"
#include "DODivadMaps/PelyxCompass.h"
#include "DODivadMaps/PelyxMapControls.h"
#include "DODivadMaps/PelyxMapKitEngine.h"
#include "DODivadThemes/PelyxThemed.h"
#include "DODivadThemes/ResolvedPelyxTheme.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/ClosedRange.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Maps/MapCamera.h"
#include "Platform/UI/Maps/MapCameraPosition.h"
#include "Platform/UI/Maps/MapView.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxMapControlsExample>);

namespace {

using SampleEngine = std::shared_ptr<SampleMapEngine>;
using WorldEngine = std::shared_ptr<PelyxMapKitEngine>;

// Passed to lazyState as a factory. The heading of 30 opens the world map turned away from north,
// so its compass has something to reset.
WorldEngine makeWorldEngine() {
    const ui::MapCamera start{.centerCoordinate = {45.4215, -75.6972}, .distance = 6000, .heading = 30, .pitch = 0};
    return std::make_shared<PelyxMapKitEngine>(ui::MapCameraPosition::fromCamera(start),
                                               ui::ClosedRange{150, 20'000'000});
}

// The platform's world map bound to the kit's engine, which follows every camera the map
// settles on; the engine's own controls, with its compass, in the top trailing corner.
ui::View worldMap(const WorldEngine& engine) {
    // Two links join the map to the engine: the binding supplies the position, and the callback
    // hands over each camera the map reports. The callback holds its own shared pointer, which
    // keeps the engine alive for as long as the callback exists.
    const ui::View map = ui::MapView{
        .position = PelyxMapKitEngine::positionBinding(engine),
        .onCameraChange = [engine](const ui::MapCamera& camera) { engine->cameraChanged(camera); },
        .showsUserLocation = false,
    };
    return map.overlay(
        ui::View(PelyxMapControls::bound(engine, ui::Axis::vertical, PelyxControlSize::regular)).padding(),
        ui::Alignment::topTrailing);
}

// The drawn map with two sets of controls on the same engine: the vertical one with a compass
// and a rotate button, and a small horizontal one along the bottom.
ui::View drawnMap(const SampleEngine& engine, double spacing) {
    // Handed to the vertical controls below as their extra content. The heading is read while this
    // view is built, so the compass shows the heading of this pass, whereas its action reaches the
    // engine at the press.
    const ui::View extra = ui::VStack(
        spacing, {
                     PelyxCompass(engine->heading(), PelyxControlSize::regular, [engine] { engine->resetNorth(); }),
                     PelyxIconButton{
                         .systemImage = "rotate.right",
                         .label = ui::Text(ui::LocalizedStringKey{"Rotate the sample map"}),
                         .size = PelyxControlSize::regular,
                         .action = [engine] { engine->rotate(45); },
                     },
                 });
    // Made from plain values and callbacks instead of through bound. Whether zooming in or out is
    // possible is read here, once per build, so this set needs a new pass to show that a limit was
    // reached. Its actions go to the same engine as the vertical set, so either set moves the one
    // map.
    const PelyxMapControls bottom(
        engine->canZoomIn(), engine->canZoomOut(), ui::Axis::horizontal, PelyxControlSize::small,
        [engine] { engine->zoomIn(); }, [engine] { engine->zoomOut(); });
    return examples::sampleMap(*engine)
        .overlay(
            ui::View(PelyxMapControls::bound(engine, ui::Axis::vertical, PelyxControlSize::regular, extra)).padding(),
            ui::Alignment::topTrailing)
        .overlay(ui::View(bottom).padding(ui::EdgeSet::bottom, 40), ui::Alignment::bottom)
        .id("drawn");
}

}  // namespace

PelyxMapControlsExample::PelyxMapControlsExample() : usesMapKit_(false) {}

ui::View PelyxMapControlsExample::body(ui::Context& cx) const {
    // Each engine has its own key and is asked for on every pass, whichever map is showing, so the
    // hidden map's engine keeps its camera. Making an engine directly in body would give a fresh
    // one on each pass and lose the position.
    const auto engine = cx.lazyState<SampleEngine>("engine", [] { return std::make_shared<SampleMapEngine>(); });
    const auto worldEngine = cx.lazyState<WorldEngine>("mapKitEngine", makeWorldEngine);
    const auto usesMapKit = cx.state("usesMapKit", usesMapKit_);

    // The conditional calls just one of the two helpers, so the other map's view is not built in
    // this pass. The theme's spacing is likewise resolved only when the drawn map is chosen.
    return ui::View(ui::VStack(12,
                               {
                                   ui::Toggle(ui::Text(ui::LocalizedStringKey{
                                                  "Use the MapKit adapter (draws the offline world map)"}),
                                              usesMapKit.binding())
                                       .padding(ui::EdgeSet::horizontal),
                                   usesMapKit.get() ? worldMap(worldEngine.get())
                                                    : drawnMap(engine.get(), PelyxThemed::resolve(cx).spacing().xs),
                               }))
        .background(ui::Color::windowBackground);
}
