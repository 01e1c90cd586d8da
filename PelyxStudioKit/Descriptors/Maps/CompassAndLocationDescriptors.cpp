/*
 * Builds the descriptors of the compass and the location button, each joining inspector fields,
 * ready-made variants, a preview over the drawn map and a Swift snippet. Preview and snippet read
 * the same InspectorValues through the same field keys, so one inspector choice reaches both. The
 * compass preview keeps its heading in a binding that a tap sets to 0, while the location button
 * is drawn from the values alone. The snippets are built from the inspector values and do not
 * follow a tap in the preview.
 */
#include "DODivadMaps/PelyxCompass.h"
#include "DODivadMaps/PelyxLocationButton.h"
#include "DODivadMaps/PelyxLocationState.h"
#include "DODivadMaps/PelyxMapControls.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Maps/MapsDescriptors.h"
#include "PelyxStudioKit/Descriptors/Maps/internal/MapScene.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/BoundPreview.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace compass_and_location_descriptors {
namespace {

namespace compassFields {
// Switching this off leaves the heading field's own value untouched; the preview then passes no
// heading and the snippet writes nil.
const ToggleKey available{"available", StudioKey("Heading available"), true};
// The range ends at 359 because 360 would be the same direction as 0.
const NumberKey heading{"heading", StudioKey("Heading"), {.lower = 0, .upper = 359, .step = 1, .default_ = 315}};
// Large is the inspector's starting choice. Whether the snippet writes a size is decided against
// PelyxMapControls::defaultSize, not against this default.
const SizeKey size{"size", StudioKey("Size"), PelyxControlSize::large};
}  // namespace compassFields

namespace locationFields {
// The option ids double as Swift case names: the snippet writes a dot and the id, so the default
// choice gives "state: .following". Changing an id changes the generated code.
const ChoiceKey<PelyxLocationState> state{"state",
                                          StudioKey("State"),
                                          {{PelyxLocationState::idle, "idle", StudioKey("Idle")},
                                           {PelyxLocationState::locating, "locating", StudioKey("Locating")},
                                           {PelyxLocationState::following, "following", StudioKey("Following")},
                                           {PelyxLocationState::denied, "denied", StudioKey("Denied")},
                                           {PelyxLocationState::unavailable, "unavailable", StudioKey("Unavailable")}},
                                          PelyxLocationState::following};
// Empty stands for no hint: the preview then passes nullopt and the snippet leaves the argument
// out.
const TextKey hint{"hint", StudioKey("Hint"), {.default_ = "", .maxLength = 120}};
const SizeKey size{"size", StudioKey("Size"), PelyxControlSize::large};
}  // namespace locationFields

// Both previews put their control in a corner of the drawn map, this far from its edges.
constexpr double cornerPadding = 14;

// --- pelyx-compass ------------------------------------------------------------------------------

// The compass in the map's top trailing corner over the map turned by the same heading; tapping
// it turns both to north. Without a heading the map lies unturned and the compass shows none.
ui::View compassScene(const ui::Binding<double>& heading, bool isAvailable, PelyxControlSize size) {
    // Keeps "no heading" apart from a heading of 0. The map needs a number and falls back to 0,
    // but the compass gets the optional itself, so it can tell an unavailable heading from true
    // north.
    const std::optional<double> shown = isAvailable ? std::optional<double>(heading.get()) : std::nullopt;
    // The tap action holds its own copy of the binding, since it runs after this function has
    // returned. Map and compass both take their heading from that binding, so setting it to 0
    // reaches both.
    return ui::View(MapScene{.heading = shown.value_or(0), .zoom = 1, .height = 340})
        .overlay(ui::View(PelyxCompass(shown, size, [heading] { heading.set(0); })).padding(cornerPadding),
                 ui::Alignment::topTrailing);
}

// The heading lives in the preview and is seeded again from the inspector whenever a value changes.
ui::View compassPreview(const InspectorValues& values) {
    using namespace compassFields;
    // The toggle and the size are read into locals so that the content lambda can capture copies;
    // it may be called later and must not hold on to the values reference.
    const bool isAvailable = values[available];
    const PelyxControlSize chosenSize = values[size];
    // The initial heading is only a seed, so a new inspector heading would not show in a preview
    // that is already live. The identity made from the values forces a fresh one: after a tap to
    // 0, changing the size brings back the inspector's heading.
    return ui::View(
               BoundPreview<double>{
                   .initial = values[heading],
                   .content = [isAvailable, chosenSize](
                                  ui::Binding<double> bound) { return compassScene(bound, isAvailable, chosenSize); },
               })
        .id(previewIdentity(values));
}

// The heading is written in both cases, as a number or as nil, so the argument list is never
// empty. The tap action becomes a trailing closure holding a comment for the reader to replace.
std::string compassSnippet(const InspectorValues& values) {
    using namespace compassFields;
    std::vector<std::string> arguments{
        "heading: " + (values[available] ? SwiftLiteral::number(values[heading]) : std::string("nil"))};
    // The size is added after the heading because Swift takes labelled arguments in their declared
    // order. When caseArgument returns nothing, the argument is left out.
    if (auto sizeArgument = SnippetText::caseArgument("size", values[size], PelyxMapControls::defaultSize))
        arguments.push_back(*sizeArgument);
    return "PelyxCompass(" + SnippetText::joined(arguments, ", ") +
           ") {\n"
           "    // rotate the map back to north\n"
           "}";
}

// --- pelyx-location-button ----------------------------------------------------------------------

// The button in the map's bottom trailing corner, showing the chosen state; following also marks
// the user's position at the centre of the map. Pressing the button changes nothing.
ui::View locationButtonPreview(const InspectorValues& values) {
    using namespace locationFields;
    const PelyxLocationState shown = values[state];
    const std::string hintText = values[hint];
    // Not const, because the next step may replace it with the map that carries the position dot.
    // The dot goes on first and the button's overlay is added to the result, so both are kept.
    ui::View map(MapScene{.heading = 0, .zoom = 1, .height = 340});
    if (shown == PelyxLocationState::following) map = map.overlay(SamplePositionDot());
    // The hint text is turned into an optional here, so that an empty field means no hint rather
    // than an empty one. The empty lambda fills the required action.
    return map.overlay(
        ui::View(PelyxLocationButton(shown, hintText.empty() ? std::nullopt : std::optional<std::string>(hintText),
                                     values[size], [] {}))
            .padding(cornerPadding),
        ui::Alignment::bottomTrailing);
}

std::string locationButtonSnippet(const InspectorValues& values) {
    using namespace locationFields;
    // The state is written for each choice, including the inspector's default, so the generated
    // call names its state explicitly. The hint and size follow only when there is something to
    // write.
    std::vector<std::string> arguments{"state: ." + state.optionID(values[state])};
    if (const std::string hintText = values[hint]; !hintText.empty())
        arguments.push_back("hint: " + SwiftLiteral::string(hintText));
    if (auto sizeArgument = SnippetText::caseArgument("size", values[size], PelyxMapControls::defaultSize))
        arguments.push_back(*sizeArgument);
    return "PelyxLocationButton(" + SnippetText::joined(arguments, ", ") +
           ") {\n"
           "    // request the permission, start updates or open Settings\n"
           "}";
}

ComponentDescriptor compassDescriptor() {
    using namespace compassFields;
    // Calling a field key with a value pairs the two for a variant. The unavailable variant needs
    // just the toggle: with it off, the preview ignores the heading and the snippet writes nil.
    return ComponentDescriptor({
        .id = "pelyx-compass",
        .fields = {available, heading, size},
        .variants =
            {
                {.id = "unavailable", .title = StudioKey("Unavailable"), .values = {available(false)}},
                {.id = "north", .title = StudioKey("North"), .values = {heading(0)}},
                {.id = "regular",
                 .title = StudioKey("Regular size"),
                 .values = {size(PelyxControlSize::regular), heading(90)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = compassPreview,
        .snippet = compassSnippet,
    });
}

ComponentDescriptor locationButtonDescriptor() {
    using namespace locationFields;
    // The denied and unavailable variants bring their own hint because the hint field is empty by
    // default; through it the explanation reaches both the button and the snippet.
    return ComponentDescriptor({
        .id = "pelyx-location-button",
        .fields = {state, hint, size},
        .variants =
            {
                {.id = "idle", .title = StudioKey("Idle"), .values = {state(PelyxLocationState::idle)}},
                {.id = "locating", .title = StudioKey("Locating"), .values = {state(PelyxLocationState::locating)}},
                {.id = "denied",
                 .title = StudioKey("Denied"),
                 .values = {state(PelyxLocationState::denied), hint("Location access was refused. Opens Settings.")}},
                {.id = "unavailable",
                 .title = StudioKey("Unavailable"),
                 .values = {state(PelyxLocationState::unavailable), hint("Location services are off on this device.")}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = locationButtonPreview,
        .snippet = locationButtonSnippet,
    });
}

}  // namespace
}  // namespace compass_and_location_descriptors

// The descriptor function sits in an unnamed namespace and cannot be reached from other files, so
// this declared function hands it out.
ComponentDescriptor MapsDescriptors::compass() { return compass_and_location_descriptors::compassDescriptor(); }

ComponentDescriptor MapsDescriptors::locationButton() {
    return compass_and_location_descriptors::locationButtonDescriptor();
}
