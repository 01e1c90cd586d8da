/*
 * Combines a drawn map, a panel over it and a searchable list of sample places. Typing changes the
 * query state, and body then filters the places and hands the matches to the result list. Choosing
 * a result stores its identifier and lowers the panel, while the button on the map flips whether
 * the panel is presented. The map engine is kept in lazy state, so typing or choosing a place
 * doesn't replace it.
 */
#include "DODivadExamples/PelyxMapPanelExample.h"

#include <memory>
#include <vector>

#include "DODivadComponents/PelyxButton.h"
#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/SampleMapEngine.h"
#include "DODivadExamples/internal/SampleMapView.h"
#include "DODivadMaps/PelyxMapControls.h"
#include "DODivadMaps/PelyxMapPanel.h"
#include "DODivadMaps/PelyxMapResult.h"
#include "DODivadMaps/PelyxMapResultList.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/TextFolding.h"
#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxMapPanelExample>);

namespace {

// Places that try the list: a title that wraps, one in a right-to-left script, and three
// without a distance.
const std::vector<PelyxMapResult>& samplePlaces() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The identifiers must differ, because the selection stores nothing else about a place.
    static const std::vector<PelyxMapResult> places{
        {"1", "Café Exemple", "Sample data · café", "cup.and.saucer.fill", "120 m"},
        {"2", "Bibliothèque fictive", "Sample data · library", "books.vertical.fill", "350 m"},
        {"3", "A place with a very long name that wraps over several lines in a narrow panel", "Sample data · 1.2 km",
         "mappin", std::nullopt},
        {"4", "مقهى تجريبي", "Sample data · 2 km", "cup.and.saucer", std::nullopt},
        {"5", "Parc d\u2019essai", "Sample data · 2.4 km", "tree", std::nullopt},
    };
    return places;
}

// The query and the titles must both pass through this same folding, or the plain substring search
// in matching would miss them: "CAFE" and "Café" both become "cafe".
std::string foldedForSearch(std::string_view text) {
    return fnd::folded(text, fnd::FoldingOptions::caseInsensitive | fnd::FoldingOptions::diacriticInsensitive,
                       fnd::Locale::current());
}

// The places whose title holds the query, ignoring case and accents; only the title is
// searched, so distances (in the subtitles) find nothing. A blank query keeps them all.
std::vector<PelyxMapResult> matching(const std::string& query) {
    // Trimming comes before the test for empty, so a query of spaces alone counts as blank. For
    // example, " CAFE " is trimmed to "CAFE", folded to "cafe" and found in the title of place 1
    // only. Matches keep the order of the sample list, and a query that matches nothing gives an
    // empty list.
    const std::string needle = fnd::trimmingWhitespace(query);
    if (needle.empty()) return samplePlaces();
    const std::string folded = foldedForSearch(needle);
    std::vector<PelyxMapResult> found;
    for (const PelyxMapResult& place : samplePlaces())
        if (foldedForSearch(place.title).find(folded) != std::string::npos) found.push_back(place);
    return found;
}

}  // namespace

// The selection and the query are left to their default constructors, so no place is marked and
// the blank query lists all five places.
PelyxMapPanelExample::PelyxMapPanelExample() : isPresented_(false), detent_(PelyxMapPanelDetent::half) {}

ui::View PelyxMapPanelExample::body(ui::Context& cx) const {
    const auto isPresented = cx.state("isPresented", isPresented_);
    const auto detent = cx.state("detent", detent_);
    const auto selection = cx.state("selection", selection_);
    const auto query = cx.state("query", query_);
    const auto engine =
        cx.lazyState<std::shared_ptr<SampleMapEngine>>("engine", [] { return std::make_shared<SampleMapEngine>(); });

    // The title is chosen from the value of this pass, but the action flips the value held when it
    // is pressed.
    const PelyxButton toggle(ui::LocalizedStringKey{isPresented.get() ? "Hide results" : "Show results"},
                             [isPresented] { isPresented.set(!isPresented.get()); }, {.systemImage = "list.bullet"});
    const ui::View map =
        examples::sampleMap(*engine.get())
            .overlay(ui::View(PelyxMapControls::bound(engine.get())).padding(), ui::Alignment::topTrailing)
            .overlay(ui::View(toggle).padding(), ui::Alignment::bottomTrailing);

    // The field is given its placeholder as a string, so the localized text is turned into plain
    // text first.
    const std::string placeholder = ui::Text(ui::LocalizedStringKey{"Search sample places"}).plainText();
    const ui::View content =
        ui::VStack(ui::HorizontalAlignment::leading, 12,
                   {
                       ui::TextField(placeholder, query.binding()).textFieldStyle(ui::TextFieldStyle::roundedBorder),
                       PelyxMapResultList(matching(query.get()), selection.get(),
                                          [selection, detent](const PelyxMapResult& place) {
                                              // Only the identifier is kept. Since no code here
                                              // clears it, a choice survives a query that filters
                                              // its place out and is marked again when the place
                                              // returns. The panel stays presented; just its
                                              // height changes.
                                              selection.set(place.id);
                                              detent.set(PelyxMapPanelDetent::peek);
                                          }),
                   });

    // The panel receives bindings for its presence and detent, not values, so it can change both
    // itself, and body sees those changes on its next pass.
    return PelyxMapPanel(ui::Text(ui::LocalizedStringKey{"Nearby"}), isPresented.binding(), detent.binding(), true,
                         std::nullopt, map, content);
}
