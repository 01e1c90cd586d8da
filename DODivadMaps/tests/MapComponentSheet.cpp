/*
 * Builds one fixed screen that shows the map components together, using constant bindings and
 * callbacks that do nothing. Pins, controls and location buttons are laid as overlays on a world
 * map, and the panel receives that composed view as its map, next to a list of sample places. Only
 * the panel's form varies between calls.
 */
#include "MapComponentSheet.h"

#include "DODivadMaps/PelyxCompass.h"
#include "DODivadMaps/PelyxLocationButton.h"
#include "DODivadMaps/PelyxMapControls.h"
#include "DODivadMaps/PelyxMapPanel.h"
#include "DODivadMaps/PelyxMapPin.h"
#include "DODivadMaps/PelyxMapResultList.h"
#include "Platform/UI/Maps/MapView.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace map_component_sheet {

namespace {

std::vector<PelyxMapResult> places() {
    return {{"1", "Atelier Nord", "Café · Open until 18:00", "cup.and.saucer.fill", "120 m"},
            {"2", "Halle des Quais", "Market · Until 19:00", "basket.fill", "350 m"},
            {"3", "Parc de la Darse", "Park · Always open", "leaf.fill", "600 m"},
            {"4", "Musée du Canal", "Museum · Opens at 10:00", "building.columns.fill", "1.2 km"}};
}

// Moves a pin by a view offset instead of placing it at a map coordinate, so it is not tied to the
// place drawn beneath it.
ui::View pinned(ui::View pin, double x, double y) { return pin.offset(x, y); }

ui::View mapWithControls() {
    // Centre 48, 8 at a distance of 4,500,000, with heading and pitch zero; the constant binding
    // keeps the camera there.
    const ui::View world = ui::MapView{.position = ui::Binding<ui::MapCameraPosition>::constant(
                                           ui::MapCameraPosition::fromCamera({{48, 8}, 4'500'000, 0, 0}))};
    // Only the first pin is selected. The cluster of 132 has a limit of 99 and so draws "99+",
    // while the cluster of 8 goes without a limit or a title.
    const ui::View pins = ui::ZStack({
        pinned(PelyxMapPin(PelyxMapPinContent::symbol("cup.and.saucer.fill"), "Atelier Nord", PelyxColorToken::primary,
                           true),
               80, -40),
        pinned(PelyxMapPin(PelyxMapPinContent::symbol("tram.fill"), "Gare Rive Sud", PelyxColorToken::secondary), 200,
               60),
        pinned(PelyxMapPin(PelyxMapPinContent::text("$$"), "Mid-range", PelyxColorToken::accent), -20, 120),
        pinned(PelyxMapPin::cluster(132, 99, "Old harbour"), 300, -120),
        pinned(PelyxMapPin::cluster(8), 360, 160),
    });
    // The small set has zooming out disabled and a compass without a heading; the large one has
    // both zooms enabled and a heading of 315, which turns the rose by 45 degrees.
    const ui::View controls = ui::HStack(ui::VerticalAlignment::top, 12,
                                         {PelyxMapControls(
                                              true, false, ui::Axis::horizontal, PelyxControlSize::small, [] {}, [] {},
                                              PelyxCompass(std::nullopt, PelyxControlSize::small, [] {})),
                                          PelyxMapControls(
                                              true, true, ui::Axis::vertical, PelyxControlSize::large, [] {}, [] {},
                                              PelyxCompass(315, PelyxControlSize::large, [] {}))})
                                  .padding(14);
    const ui::View locations =
        ui::HStack(10,
                   {PelyxLocationButton(PelyxLocationState::idle, [] {}),
                    PelyxLocationButton(PelyxLocationState::locating, [] {}),
                    PelyxLocationButton(PelyxLocationState::following, [] {}),
                    PelyxLocationButton(PelyxLocationState::denied, "Opens Settings.", PelyxControlSize::large, [] {}),
                    PelyxLocationButton(PelyxLocationState::unavailable, [] {})})
            .padding(14);
    // Later overlays lie above earlier ones, so the buttons cover any pin they meet.
    return world.overlay(pins)
        .overlay(controls, ui::Alignment::topTrailing)
        .overlay(locations, ui::Alignment::bottomTrailing);
}

}  // namespace

// The panel stays at the half detent in whichever form is asked for, and "1" selects the first
// place in the list.
ui::View mapComponentSheet(PelyxMapPanelForm form) {
    return PelyxMapPanel(ui::Text("Nearby"), ui::Binding<bool>::constant(true),
                         ui::Binding<PelyxMapPanelDetent>::constant(PelyxMapPanelDetent::half), true, form,
                         mapWithControls(), PelyxMapResultList(places(), "1", nullptr));
}

}  // namespace map_component_sheet
