/*
 * Fixes the text of the snippets written by the map descriptors for the controls, the compass, the
 * location button, the pin and the panel. Small helpers hold the parts that stay the same, such as
 * closures and their placeholder comments, so that a row mainly spells out its arguments. Rows go
 * to expectSnippets as name, builder, variant, changes and expected text. The last test covers the
 * fallback to the defaults when an option is unknown or a value is missing; previews are not
 * opened here.
 */
#include "PelyxStudioKit/Descriptors/Maps/MapsDescriptors.h"

#include <gtest/gtest.h>

#include "support/DescriptorTestSupport.h"

namespace maps_descriptors_tests {

namespace {

using descriptor_test::expectSnippets;
using V = InspectorValue;

// Starts with a space because it follows either the bare type name or a closing parenthesis. Both
// closures are expected in every controls snippet, even when zooming is switched off in both
// directions.
const std::string zoomActions = " {\n    // zoom the map in\n} onZoomOut: {\n    // zoom the map out\n}";

// The compass nested in the extra closure. Its lines sit four spaces deeper than in compassSnippet
// below, so the two helpers cannot share their text.
std::string withCompass(const std::string& compassArguments) {
    return " extra: {\n    PelyxCompass(" + compassArguments + ") {\n        // rotate the map back to north\n    }\n}";
}

// When no argument differs from the defaults the parentheses disappear as well. The horizontal
// variant passes its small size to the controls and to the compass, so the size is expected twice.
// The zoom variant has no compass and therefore no extra closure.
TEST(MapsDescriptorsTests, MapControlsSnippetWritesTheZoomFlagsAxisSizeAndTheCompass) {
    expectSnippets({
        {"defaults",
         &MapsDescriptors::mapControls,
         "",
         {},
         "PelyxMapControls" + zoomActions + withCompass("heading: 40")},
        {"horizontal",
         &MapsDescriptors::mapControls,
         "horizontal",
         {},
         "PelyxMapControls(axis: .horizontal, size: .small)" + zoomActions + withCompass("heading: 40, size: .small")},
        {"zoom only", &MapsDescriptors::mapControls, "zoom", {}, "PelyxMapControls" + zoomActions},
        {"closest",
         &MapsDescriptors::mapControls,
         "closest",
         {},
         "PelyxMapControls(canZoomIn: false)" + zoomActions + withCompass("heading: 40")},
        {"no zoom at all, large",
         &MapsDescriptors::mapControls,
         "zoom",
         {{"canZoomIn", V::bool_(false)}, {"canZoomOut", V::bool_(false)}, {"size", V::size(PelyxControlSize::large)}},
         "PelyxMapControls(canZoomIn: false, canZoomOut: false, size: .large)" + zoomActions},
    });
}

// The parentheses are fixed here because a compass always writes its heading, even when it is 0 or
// nil.
std::string compassSnippet(const std::string& arguments) {
    return "PelyxCompass(" + arguments + ") {\n    // rotate the map back to north\n}";
}

std::string locationSnippet(const std::string& arguments) {
    return "PelyxLocationButton(" + arguments + ") {\n    // request the permission, start updates or open Settings\n}";
}

// A heading of 0 means north and nil means no heading, so the two must stay distinct in the text.
// A heading of 12.4 is written as 12. Large is written and regular is left out, although large is
// what both descriptors start with: what counts is the kit call's own default. The hint appears
// where the variant or the change supplies one, with quotes and backslashes escaped.
TEST(MapsDescriptorsTests, CompassAndLocationButtonSnippetsWriteTheirStateAndSize) {
    expectSnippets({
        {"compass defaults", &MapsDescriptors::compass, "", {}, compassSnippet("heading: 315, size: .large")},
        {"compass unavailable",
         &MapsDescriptors::compass,
         "unavailable",
         {},
         compassSnippet("heading: nil, size: .large")},
        {"compass north", &MapsDescriptors::compass, "north", {}, compassSnippet("heading: 0, size: .large")},
        {"compass regular", &MapsDescriptors::compass, "regular", {}, compassSnippet("heading: 90")},
        {"compass small, snapped",
         &MapsDescriptors::compass,
         "",
         {{"heading", V::number(12.4)}, {"size", V::size(PelyxControlSize::small)}},
         compassSnippet("heading: 12, size: .small")},
        {"location defaults",
         &MapsDescriptors::locationButton,
         "",
         {},
         locationSnippet("state: .following, size: .large")},
        {"location denied",
         &MapsDescriptors::locationButton,
         "denied",
         {},
         locationSnippet("state: .denied, hint: \"Location access was refused. Opens Settings.\", size: .large")},
        {"location unavailable, regular",
         &MapsDescriptors::locationButton,
         "unavailable",
         {{"size", V::size(PelyxControlSize::regular)}},
         locationSnippet("state: .unavailable, hint: \"Location services are off on this device.\"")},
        {"location escaped hint",
         &MapsDescriptors::locationButton,
         "idle",
         {{"hint", V::text("Say \"here\" \\ now")}},
         locationSnippet("state: .idle, hint: \"Say \\\"here\\\" \\\\ now\", size: .large")},
    });
}

// The tint is left out when it is the one the form uses by itself. A cluster therefore writes no
// tint until primary is chosen, and a symbol none until secondary is chosen. Empty values differ
// by field: an empty symbol becomes mappin, an empty title drops its argument, and an empty text
// stays as an empty string.
TEST(MapsDescriptorsTests, MapPinSnippetWritesTheContentAndOnlyTintsThatDifferFromTheFormsOwn) {
    expectSnippets({
        {"defaults",
         &MapsDescriptors::mapPin,
         "",
         {},
         "PelyxMapPin(.symbol(\"cup.and.saucer.fill\"), title: \"Atelier Nord\", isSelected: true)"},
        {"resting",
         &MapsDescriptors::mapPin,
         "resting",
         {},
         "PelyxMapPin(.symbol(\"cup.and.saucer.fill\"), title: \"Atelier Nord\")"},
        {"text",
         &MapsDescriptors::mapPin,
         "text",
         {},
         "PelyxMapPin(.text(\"$$\"), title: \"Mid-range\", tint: .accent, isSelected: true)"},
        {"cluster", &MapsDescriptors::mapPin, "cluster", {}, "PelyxMapPin(clusterCount: 132, title: \"Old harbour\")"},
        {"cluster of 500, primary",
         &MapsDescriptors::mapPin,
         "cluster",
         {{"count", V::number(500)}, {"tint", V::choice("primary")}},
         "PelyxMapPin(clusterCount: 500, title: \"Old harbour\", tint: .primary)"},
        {"symbol tinted secondary",
         &MapsDescriptors::mapPin,
         "resting",
         {{"tint", V::choice("secondary")}},
         "PelyxMapPin(.symbol(\"cup.and.saucer.fill\"), title: \"Atelier Nord\", tint: .secondary)"},
        {"empty symbol, no title",
         &MapsDescriptors::mapPin,
         "resting",
         {{"symbol", V::text("")}, {"title", V::text("")}},
         "PelyxMapPin(.symbol(\"mappin\"))"},
        {"empty text",
         &MapsDescriptors::mapPin,
         "text",
         {{"text", V::text("")}, {"tint", V::choice("warning")}},
         "PelyxMapPin(.text(\"\"), title: \"Mid-range\", tint: .warning, isSelected: true)"},
    });
}

// The results come in already formatted, as [] or from resultArray. The selection is always "1",
// the id of the first sample result, and is written even when the list is empty.
std::string panelSnippet(const std::string& arguments, const std::string& results) {
    return "// Leave `form:` out to get the system sheet on iPhone and the side panel on iPad and Mac.\n"
           "PelyxMapPanel(" +
           arguments +
           ") {\n"
           "    Color.teal.opacity(0.2) // replace with your map view\n"
           "} content: {\n"
           "    PelyxMapResultList(results: " +
           results +
           ", selection: \"1\") { _ in\n"
           "        // select the result on the map\n"
           "    }\n"
           "}";
}

// Uses the descriptors' own line writer and samples, so the panel rows check how many places are
// listed and where they stand. The wording of a single line is checked against literals at the end
// of the panel test.
std::string resultArray(std::size_t count) {
    std::string text = "[\n";
    // The count must stay within the sample results; the rows below ask for five at most.
    for (std::size_t index = 0; index < count; ++index)
        text += MapsDescriptors::mapResultLine(MapsDescriptors::sampleMapResults()[index]) + "\n";
    // The bracket closes on a line of its own, so a count of zero would not give []. That is why
    // the empty row passes "[]" itself.
    return text + "    ]";
}

// The detent and the form are written in every row, while isDismissable appears only when it is
// false. An empty title stays as "" because it is the first, unlabelled argument.
TEST(MapsDescriptorsTests, MapPanelSnippetWritesThePanelAndTheChosenPlaces) {
    expectSnippets({
        {"defaults",
         &MapsDescriptors::mapPanel,
         "",
         {},
         panelSnippet("\"Nearby\", isPresented: .constant(true), detent: .constant(.half), form: .docked",
                      resultArray(4))},
        {"empty",
         &MapsDescriptors::mapPanel,
         "empty",
         {},
         panelSnippet("\"Nearby\", isPresented: .constant(true), detent: .constant(.half), form: .docked", "[]")},
        {"pinned",
         &MapsDescriptors::mapPanel,
         "pinned",
         {},
         panelSnippet(
             "\"Nearby\", isPresented: .constant(true), detent: .constant(.full), isDismissable: false, form: .docked",
             resultArray(5))},
        {"side",
         &MapsDescriptors::mapPanel,
         "side",
         {},
         panelSnippet("\"Nearby\", isPresented: .constant(true), detent: .constant(.half), form: .side",
                      resultArray(3))},
        {"hidden, collapsed, untitled",
         &MapsDescriptors::mapPanel,
         "collapsed",
         {{"presented", V::bool_(false)}, {"title", V::text("")}, {"results", V::number(1)}},
         panelSnippet("\"\", isPresented: .constant(false), detent: .constant(.peek), form: .docked", resultArray(1))},
    });
    // Compared with a literal, since the rows above take this line from the code under test.
    EXPECT_EQ(
        MapsDescriptors::mapResultLine(MapsDescriptors::sampleMapResults()[0]),
        "        PelyxMapResult(id: \"1\", title: \"Atelier Nord\", subtitle: \"Caf\u00e9 \u00b7 Open until 18:00\", "
        "systemImage: \"cup.and.saucer.fill\", detail: \"120 m\"),");
    // A missing subtitle or detail is written as an empty string and its argument is kept.
    EXPECT_EQ(MapsDescriptors::mapResultLine({"x", "Say \"hi\"", std::nullopt, "star", std::nullopt}),
              "        PelyxMapResult(id: \"x\", title: \"Say \\\"hi\\\"\", subtitle: \"\", systemImage: \"star\", "
              "detail: \"\"),");
}

// Saved values can name an option that a field does not offer; such a value must behave as if it
// were not set.
TEST(MapsDescriptorsTests, UnknownOptionsAndValuesWithoutTheFieldsReadTheFieldDefaults) {
    // The expected text is the snippet for no values at all, so these rows keep working when a
    // default changes.
    expectSnippets({
        {"stale location state",
         &MapsDescriptors::locationButton,
         "",
         {{"state", V::choice("tracking")}},
         MapsDescriptors::locationButton().snippet({})},
        {"unknown tint",
         &MapsDescriptors::mapPin,
         "",
         {{"tint", V::choice("surface")}},
         MapsDescriptors::mapPin().snippet({})},
        {"unknown detent",
         &MapsDescriptors::mapPanel,
         "",
         {{"detent", V::choice("tall")}},
         MapsDescriptors::mapPanel().snippet({})},
    });
    // With no values, each builder must write the same snippet as with its declared defaults; the
    // id in the message names the one that does not.
    for (const DescriptorBuilder builder : MapsDescriptors::builders()) {
        const ComponentDescriptor descriptor = builder();
        EXPECT_EQ(descriptor.makeSnippet()(InspectorValues({})), descriptor.makeSnippet()(descriptor.defaultValues()))
            << descriptor.id();
    }
}

}  // namespace

}  // namespace maps_descriptors_tests
