/*
 * Builds the descriptor of the map panel and holds the sample places that its preview and snippet
 * share. The inspector values choose the title, form, detent and number of places; the preview
 * component takes them as starting values and then keeps presentation, detent and selection in its
 * own state. The list and the pin on the map both read that selection, so choosing a place updates
 * both. The snippet writes the same places as Swift code through mapResultLine.
 */
#include "DODivadMaps/PelyxMapPanel.h"
#include "DODivadMaps/PelyxMapPin.h"
#include "DODivadMaps/PelyxMapResultList.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Maps/MapsDescriptors.h"
#include "PelyxStudioKit/Descriptors/Maps/internal/MapScene.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Text.h"

namespace map_panel_descriptor {
namespace {

// The panel's forms the inspector offers: the sheet is the platform's and is never previewed.
enum class PanelForm { docked, side };

const TextKey title{"title", StudioKey("Title"), {.default_ = "Nearby", .maxLength = 40}};
// Only the docked and side forms can be chosen, so both preview and snippet treat whatever is not
// side as docked.
const ChoiceKey<PanelForm> form{"form",
                                StudioKey("Form"),
                                {{PanelForm::docked, "docked", StudioKey("Docked at the bottom")},
                                 {PanelForm::side, "side", StudioKey("Side panel")}}};
const ToggleKey presented{"presented", StudioKey("Presented"), true};
// The ids are written into the snippet as Swift case names, so "half" becomes "detent:
// .constant(.half)".
const ChoiceKey<PelyxMapPanelDetent> detent{"detent",
                                            StudioKey("Detent"),
                                            {{PelyxMapPanelDetent::peek, "peek", StudioKey("Peek")},
                                             {PelyxMapPanelDetent::half, "half", StudioKey("Half")},
                                             {PelyxMapPanelDetent::full, "full", StudioKey("Full")}},
                                            PelyxMapPanelDetent::half};
const ToggleKey dismissable{"dismissable", StudioKey("Dismissable"), true};
// The upper bound equals the number of sample places, so each count on offer can be met; 0 shows
// the empty list.
const NumberKey results{"results", StudioKey("Results"), {.lower = 0, .upper = 5, .step = 1, .default_ = 4}};

// Preview and snippet both get their places here, so for the same count they list the same ones.
std::vector<PelyxMapResult> shownResults(const InspectorValues& values) {
    return firstSampleItems(MapsDescriptors::sampleMapResults(), values[results]);
}

// The selected place's pin near the top of the map; none on a side panel, which covers that corner.
ui::View selectionPin(const std::vector<PelyxMapResult>& places, const std::optional<std::string>& selection,
                      PanelForm form) {
    // The selection is checked before the loop because the loop dereferences it. An empty view
    // stands for no pin, so the caller can overlay the result without a test of its own.
    if (form == PanelForm::side || !selection) return ui::View();
    // The selection holds an id rather than a position or a copy, so the place is looked up again
    // on each call. An id that matches no place ends in the empty view below.
    for (const PelyxMapResult& place : places) {
        if (place.id == *selection)
            return ui::View(PelyxMapPin(PelyxMapPinContent::symbol(place.systemImage), place.title,
                                        PelyxColorToken::primary, true))
                .padding(ui::EdgeSet::top, 64);
    }
    return ui::View();
}

// A real panel of sample places over the drawn map. Whether it is shown, its height and the
// selected place are this view's own, seeded once per identity from the inspector.
struct MapPanelPreview : ui::Component<MapPanelPreview> {
    std::string title;
    PanelForm form = PanelForm::docked;
    bool isDismissable = true;
    std::vector<PelyxMapResult> results;
    // This and the initial detent are only seeds for the state in body; once that state exists,
    // the panel works on the state and not on these fields.
    bool initiallyPresented = true;
    PelyxMapPanelDetent initialDetent = PelyxMapPanelDetent::half;

    ui::View body(ui::Context& cx) const {
        const auto isPresented = cx.state<bool>("isPresented", initiallyPresented);
        const auto detent = cx.state<PelyxMapPanelDetent>("detent", initialDetent);
        // The first place starts out selected. The empty check has to come first, since front() on
        // an empty vector is undefined; with no results the selection is nullopt and no pin is
        // drawn.
        const auto selection = cx.state<std::optional<std::string>>(
            "selection", results.empty() ? std::nullopt : std::optional<std::string>(results.front().id));
        // The pin is laid on the map before the map goes into the panel, so it belongs to the map
        // content and not to the panel's list.
        const ui::View map =
            sampleMap(0, 1, std::nullopt).overlay(selectionPin(results, selection.get(), form), ui::Alignment::top);
        // A tap stores the place's id in the state. The lambda keeps a copy of the state handle
        // because it is called after body has returned.
        const PelyxMapResultList list(results, selection.get(),
                                      [selection](const PelyxMapResult& place) { selection.set(place.id); });
        // Presentation and detent go in as bindings and not as plain values, so the panel can
        // write back when it is closed or resized. The map and the list are its two pieces of
        // content.
        const PelyxMapPanel panel(ui::Text::localized(title), isPresented.binding(), detent.binding(), isDismissable,
                                  form == PanelForm::side ? PelyxMapPanelForm::side : PelyxMapPanelForm::docked, map,
                                  list);
        return framedMap(panel, PelyxThemed::resolve(cx), 560);
    }

    // The places are compared element by element, so PelyxMapResult has to be equality comparable
    // for this default to work.
    bool operator==(const MapPanelPreview&) const = default;
};

// The id changes with the inspector values, which discards the old state: a panel closed in the
// preview is shown again after an edit if Presented is on.
ui::View mapPanelPreview(const InspectorValues& values) {
    return ui::View(MapPanelPreview{
                        .title = values[title],
                        .form = values[form],
                        .isDismissable = values[dismissable],
                        .results = shownResults(values),
                        .initiallyPresented = values[presented],
                        .initialDetent = values[detent],
                    })
        .id(previewIdentity(values));
}

// Title, presentation and detent are written in each case, the last two as constant bindings so
// that the example needs no state of its own. Only the dismissable flag is left out at its usual
// value, true.
std::string mapPanelSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments{
        SwiftLiteral::string(values[title]),
        std::string("isPresented: .constant(") + (values[presented] ? "true" : "false") + ")",
        "detent: .constant(." + detent.optionID(values[detent]) + ")"};
    if (!values[dismissable]) arguments.push_back("isDismissable: false");
    // Written for both choices, even the default docked one, because a call without a form lets
    // the platform pick, as the snippet's first line tells the reader.
    arguments.push_back(values[form] == PanelForm::side ? "form: .side" : "form: .docked");

    // No places give "[]" on the same line. Otherwise each place has its own line and the closing
    // bracket is indented by four spaces to line up with the list call.
    std::string resultsText = "[]";
    if (const std::vector<PelyxMapResult> places = shownResults(values); !places.empty()) {
        std::vector<std::string> lines;
        for (const PelyxMapResult& place : places) lines.push_back(MapsDescriptors::mapResultLine(place));
        // A bare line break is enough as separator because mapResultLine ends each line with a
        // comma; Swift accepts the one after the last element.
        resultsText = "[\n" + SnippetText::joined(lines, "\n") + "\n    ]";
    }
    // The literal selection "1" is the id of the first sample place, which is also what the
    // preview selects first when it has results. The two stay in step only while that id is kept.
    return "// Leave `form:` out to get the system sheet on iPhone and the side panel on iPad and Mac.\n"
           "PelyxMapPanel(" +
           SnippetText::joined(arguments, ", ") +
           ") {\n"
           "    Color.teal.opacity(0.2) // replace with your map view\n"
           "} content: {\n"
           "    PelyxMapResultList(results: " +
           resultsText +
           ", selection: \"1\") { _ in\n"
           "        // select the result on the map\n"
           "    }\n"
           "}";
}

ComponentDescriptor mapPanelDescriptor() {
    // The pinned variant shows all five places at full height, and the side variant three. Not
    // composable, unlike the other maps descriptors.
    return ComponentDescriptor({
        .id = "pelyx-map-panel",
        .fields = {title, form, presented, detent, dismissable, results},
        .variants =
            {
                {.id = "collapsed", .title = StudioKey("Collapsed"), .values = {detent(PelyxMapPanelDetent::peek)}},
                {.id = "pinned",
                 .title = StudioKey("Not dismissable"),
                 .values = {dismissable(false), detent(PelyxMapPanelDetent::full), results(5)}},
                {.id = "side", .title = StudioKey("Side panel"), .values = {form(PanelForm::side), results(3)}},
                {.id = "empty", .title = StudioKey("No results"), .values = {results(0)}},
            },
        .isComposable = false,
        .prefersStage = false,
        .preview = mapPanelPreview,
        .snippet = mapPanelSnippet,
    });
}

}  // namespace
}  // namespace map_panel_descriptor

namespace MapsDescriptors {

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Ids must be unique, because the selection and its pin find a place by id alone.
const std::vector<PelyxMapResult>& sampleMapResults() {
    static const std::vector<PelyxMapResult> places{
        {"1", "Atelier Nord", "Caf\u00e9 \u00b7 Open until 18:00", "cup.and.saucer.fill", "120 m"},
        {"2", "Halle des Quais", "Market \u00b7 Until 19:00", "basket.fill", "350 m"},
        {"3", "Parc de la Darse", "Park \u00b7 Always open", "leaf.fill", "600 m"},
        {"4", "Mus\u00e9e du Canal", "Museum \u00b7 Opens at 10:00", "building.columns.fill", "1.2 km"},
        {"5", "Gare Rive Sud", "Station \u00b7 Lines 2 and 5", "tram.fill", "1.4 km"},
    };
    return places;
}

// Each text goes through SwiftLiteral::string to become a Swift literal. A place without a
// subtitle or detail still gets the argument, with an empty string, so the lines all have the same
// shape.
std::string mapResultLine(const PelyxMapResult& result) {
    using SwiftLiteral::string;
    return "        PelyxMapResult(id: " + string(result.id) + ", title: " + string(result.title) +
           ", subtitle: " + string(result.subtitle.value_or("")) + ", systemImage: " + string(result.systemImage) +
           ", detail: " + string(result.detail.value_or("")) + "),";
}

ComponentDescriptor mapPanel() { return map_panel_descriptor::mapPanelDescriptor(); }

}  // namespace MapsDescriptors
