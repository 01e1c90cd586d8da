/*
 * Places pins over a drawn map by turning stored fractions into coordinates for the size at hand.
 * Each of the four places becomes a plain button holding a pin, and one optional identifier in
 * state says which is selected. A tap writes that identifier, and the next pass draws the pins
 * with the new choice. Two cluster pins are added outside the loop, with no button around them.
 */
#include "DODivadExamples/PelyxMapPinExample.h"

#include <vector>

#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/SampleMapBackdrop.h"
#include "DODivadExamples/internal/SampleMapView.h"
#include "DODivadMaps/PelyxMapPin.h"
#include "DODivadMaps/PelyxMapPinContent.h"
#include "DODivadTokens/PelyxColorToken.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/UnitPoint.h"

static_assert(PelyxExample<PelyxMapPinExample>);

namespace {

// A selectable place on the map, at fractions of the map's width and height.
struct PinnedPlace {
    // Serves both as the row identity for ForEach and as the value stored in the selection, so it
    // must be unique among the places.
    std::string id;
    std::string title;
    PelyxMapPinContent content;
    PelyxColorToken tint;
    // Fractions from 0 to 1, scaled separately by width and height when the pin is placed.
    ui::UnitPoint position;
};

const std::vector<PinnedPlace>& pinnedPlaces() {
    static const std::vector<PinnedPlace> places{
        {"cafe",
         "Café Exemple",
         PelyxMapPinContent::symbol("cup.and.saucer.fill"),
         PelyxColorToken::primary,
         {0.25, 0.3}},
        {"museum",
         "Musée fictif des très longs noms de lieux",
         PelyxMapPinContent::symbol("building.columns.fill"),
         PelyxColorToken::accent,
         {0.7, 0.25}},
        {"price", "Listing A-12", PelyxMapPinContent::text("$1.2M"), PelyxColorToken::success, {0.5, 0.55}},
        {"warning",
         "Road works",
         PelyxMapPinContent::symbol("exclamationmark.triangle.fill"),
         PelyxColorToken::warning,
         {0.2, 0.75}},
    };
    return places;
}

}  // namespace

PelyxMapPinExample::PelyxMapPinExample() : selection_("cafe") {}

ui::View PelyxMapPinExample::body(ui::Context& cx) const {
    const auto selection = cx.state("selection", selection_);
    // Copied out once so that all the pins in a pass are compared with the same selection.
    const std::optional<std::string> selected = selection.get();

    // The pins need real coordinates, and the size is known only inside the reader. On a map 400
    // wide and 600 high, the café at {0.25, 0.3} lands at (100, 180), and the first cluster at
    // (320, 360).
    return ui::GeometryReader([selection, selected](const ui::GeometryProxy& geometry) {
        const double width = geometry.size.width;
        const double height = geometry.size.height;
        // Tapping the selected place clears the selection; any other place takes it.
        const ui::View places = ui::ForEach(pinnedPlaces(), &PinnedPlace::id, [=](const PinnedPlace& place) {
            // An empty selection compares unequal to every identifier, so no pin is selected after
            // a clear.
            const bool isSelected = selected == place.id;
            // The action keeps copies of the identifier and the flag, so it doesn't depend on how
            // long the place reference lasts. With the café selected, tapping the museum stores
            // "museum"; tapping the museum again stores none.
            return ui::View(ui::Button(ui::View(PelyxMapPin(place.content, place.title, place.tint, isSelected)),
                                       [selection, id = place.id, isSelected] {
                                           selection.set(isSelected ? std::nullopt : std::optional<std::string>(id));
                                       }))
                .buttonStyle(ui::PlainButtonStyle{})
                .position(place.position.x * width, place.position.y * height);
        });
        // Clusters only stand for places: they are never buttons and never selected.
        const ui::View pins = ui::ZStack({
            places,
            ui::View(PelyxMapPin::cluster(12, 99)).position(0.8 * width, 0.6 * height),
            ui::View(PelyxMapPin::cluster(1340, 99, "Downtown")).position(0.75 * width, 0.8 * height),
        });
        return ui::View(SampleMapBackdrop(0, 1, std::string(examples::sampleMapCaption))).overlay(pins);
    });
}
