// The map descriptors' previews run in a test host: the kit component over the drawn map, what
// the user does in the preview, and how an inspector change starts the preview afresh.

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "PelyxStudioKit/Descriptors/Maps/MapsDescriptors.h"
#include "support/DescriptorTestSupport.h"
#include "support/EnglishTextsTest.h"

namespace maps_previews_tests {

namespace {

using descriptor_test::editableHost;

using descriptor_test::valuesOf;
using V = InspectorValue;
using MapsPreviewsTests = EnglishTextsTest;

// Hosts opened through this helper share one size, so positions and bounds taken from two of them
// can be compared.
std::unique_ptr<ui::TestHost> preview(DescriptorBuilder builder, const std::string& variant = "",
                                      const InspectorValueMap& changes = {}) {
    return descriptor_test::previewHost(builder, variant, changes, {.size = {800, 700}});
}

// The bounds of the drawn map's large park: they turn with the map's heading and grow with its zoom.
ui::Rect parkBounds(ui::TestHost& host) {
    // The park is recognised by its fill colour alone and the first match is taken, so nothing
    // drawn before it may use the same colour.
    const auto parks = descriptor_test::fillsOf(host.displayList(), "#CBE6BEFF");
    // With no match the result is an empty rectangle, which avoids reading the front of an empty
    // list.
    return parks.empty() ? ui::Rect() : parks.front()->path.boundingRect();
}

// Compares width and height only, the two measures that turning and zooming change; the tolerance
// absorbs rounding in the transformed path.
void expectSameRect(const ui::Rect& actual, const ui::Rect& expected, const char* what) {
    EXPECT_NEAR(actual.width(), expected.width(), 0.01) << what;
    EXPECT_NEAR(actual.height(), expected.height(), 0.01) << what;
}

// These queries hold only what to look for, so the tests can share them and run them against any
// host.
const ui::Query zoomIn = ui::byLabel("Zoom In");
const ui::Query zoomOut = ui::byLabel("Zoom Out");
// The label names the action; the current heading is read from the element's value.
const ui::Query compass = ui::byLabel("Reset to North");

// --- Map controls -------------------------------------------------------------------------------

TEST_F(MapsPreviewsTests, MapControlsZoomTheDrawnMapWithinFiveLevels) {
    // The default variant has a heading of 40 degrees and serves only for the comparison of
    // heights at the end.
    auto shown = preview(&MapsDescriptors::mapControls);
    const ui::Rect start = parkBounds(*shown);
    // This variant has no compass and an unturned map, so the park's width depends on the zoom
    // alone.
    auto unturned = preview(&MapsDescriptors::mapControls, "zoom");
    const double startWidth = parkBounds(*unturned).width();

    // Each step scales by 1.5, so two steps give 1.5 x 1.5 = 2.25. The start is the middle of the
    // five levels, which makes this the closest one.
    unturned->find(zoomIn).tap();
    unturned->find(zoomIn).tap();
    EXPECT_NEAR(parkBounds(*unturned).width(), startWidth * 2.25, 0.01);
    EXPECT_FALSE(unturned->find(zoomIn).isEnabled());
    // A tap on the disabled button must leave the map as it is.
    unturned->find(zoomIn).tap();
    EXPECT_NEAR(parkBounds(*unturned).width(), startWidth * 2.25, 0.01);

    // Four steps down from the closest level reach the farthest: 2.25 divided by 1.5 four times
    // (5.0625) is 1 / 2.25 of the starting width.
    for (int step = 0; step < 4; ++step) unturned->find(zoomOut).tap();
    EXPECT_NEAR(parkBounds(*unturned).width(), startWidth / 2.25, 0.01);
    EXPECT_FALSE(unturned->find(zoomOut).isEnabled());
    // At the far end only zooming out is blocked.
    EXPECT_TRUE(unturned->find(zoomIn).isEnabled());
    // The compass turned the other map by 40 degrees: its park's bounds are wider and taller.
    EXPECT_GT(start.height(), startWidth * 0.5);
    EXPECT_FALSE(unturned->find(compass).exists());
}

TEST_F(MapsPreviewsTests, MapControlsResetNorthAndStartAgainAfterAnInspectorChange) {
    // The yardstick: the same park at the starting zoom with no heading.
    auto unturned = preview(&MapsDescriptors::mapControls, "zoom");
    // The pending change touches only the size, which has nothing to do with heading or zoom.
    auto shown = editableHost(&MapsDescriptors::mapControls, {{"size", V::size(PelyxControlSize::large)}});
    const ui::Rect turned = parkBounds(*shown);
    EXPECT_EQ(shown->find(compass).value(), "Heading 40 degrees");
    // The margin of one point keeps a rounding difference from passing as a turn.
    EXPECT_GT(turned.width(), parkBounds(*unturned).width() + 1);

    shown->find(compass).tap();
    shown->find(zoomIn).tap();
    EXPECT_EQ(shown->find(compass).value(), "Heading 0 degrees");
    // One zoom step on a map facing north gives exactly 1.5 times the yardstick. A map still
    // turned would be wider, so this line checks the reset and the zoom together.
    EXPECT_NEAR(parkBounds(*shown).width(), parkBounds(*unturned).width() * 1.5, 0.01);

    shown->find(ui::byLabel("Apply change")).tap();
    // Changing the size starts the whole preview again, so the heading and the zoom set by the
    // taps are both lost.
    EXPECT_EQ(shown->find(compass).value(), "Heading 40 degrees");
    expectSameRect(parkBounds(*shown), turned, "back at level 2 and 40 degrees");
}

// At the starting level there is room to zoom both ways, so whether a button is enabled depends on
// the inspector's flags alone.
TEST_F(MapsPreviewsTests, MapControlsFollowTheInspectorsZoomFlags) {
    struct Case {
        const char* name;
        bool canZoomIn;
        bool canZoomOut;
    };
    for (const Case& c : {Case{"both", true, true}, Case{"out only", false, true}, Case{"neither", false, false}}) {
        auto shown = preview(&MapsDescriptors::mapControls, "",
                             {{"canZoomIn", V::bool_(c.canZoomIn)}, {"canZoomOut", V::bool_(c.canZoomOut)}});
        EXPECT_EQ(shown->find(zoomIn).isEnabled(), c.canZoomIn) << c.name;
        EXPECT_EQ(shown->find(zoomOut).isEnabled(), c.canZoomOut) << c.name;
        // The group keeps its label even when both of its buttons are disabled.
        EXPECT_TRUE(shown->find(ui::byLabel("Map controls")).exists()) << c.name;
    }
    // Horizontal controls sit side by side in the map's top trailing corner.
    auto horizontal = preview(&MapsDescriptors::mapControls, "horizontal");
    const ui::Rect in = horizontal->find(zoomIn).frame();
    const ui::Rect out = horizontal->find(zoomOut).frame();
    // Equal top edges mean that the buttons are in one row and not stacked.
    EXPECT_NEAR(in.minY(), out.minY(), 0.01);
    EXPECT_TRUE(horizontal->find(ui::byText("Sample data · drawn map")).exists());
}

// --- Compass ------------------------------------------------------------------------------------

TEST_F(MapsPreviewsTests, CompassTurnsItselfAndTheMapToNorthUntilAValueChanges) {
    // A preview with heading 0, used as the measure of an unturned map.
    auto north = preview(&MapsDescriptors::compass, "north");
    auto shown = editableHost(&MapsDescriptors::compass, {{"size", V::size(PelyxControlSize::small)}});
    const ui::Rect turned = parkBounds(*shown);
    EXPECT_EQ(shown->find(compass).value(), "Heading 315 degrees");
    // Shows first that 315 degrees really changes the bounds; without this the comparison after
    // the tap would prove nothing.
    EXPECT_GT(turned.width(), parkBounds(*north).width() + 1);

    shown->find(compass).tap();
    EXPECT_EQ(shown->find(compass).value(), "Heading 0 degrees");
    // The map has to turn along with the compass, not just the value that is read out.
    expectSameRect(parkBounds(*shown), parkBounds(*north), "turned to north");

    // Measured while the compass still has its default large size, to compare with the small size
    // applied by the change.
    const double largeWidth = shown->find(compass).frame().width();
    shown->find(ui::byLabel("Apply change")).tap();
    // The change sets only the size, yet the heading returns to its inspector value.
    EXPECT_EQ(shown->find(compass).value(), "Heading 315 degrees");
    expectSameRect(parkBounds(*shown), turned, "seeded again");
    // Confirms that the pending change was really applied and that the restart did not simply
    // restore the old state.
    EXPECT_LT(shown->find(compass).frame().width(), largeWidth);
}

// A missing heading draws the map like heading 0 but is announced differently, so both the bounds
// and the value are checked.
TEST_F(MapsPreviewsTests, CompassWithoutAHeadingLeavesTheMapUnturned) {
    auto north = preview(&MapsDescriptors::compass, "north");
    auto unavailable = preview(&MapsDescriptors::compass, "unavailable");
    EXPECT_EQ(unavailable->find(compass).value(), "Heading unavailable");
    expectSameRect(parkBounds(*unavailable), parkBounds(*north), "unavailable");
    // In the map's top trailing corner, 14 points in.
    const ui::Rect map = unavailable->find(ui::byLabel("Sample map placeholder")).frame();
    EXPECT_NEAR(unavailable->find(compass).frame().maxX(), map.maxX() - 14, 0.01);
    EXPECT_NEAR(unavailable->find(compass).frame().minY(), map.minY() + 14, 0.01);
}

// --- Location button ----------------------------------------------------------------------------

TEST_F(MapsPreviewsTests, LocationButtonShowsTheChosenStateAndMarksThePositionOnlyWhenFollowing) {
    using Key = PelyxL10n::Key;
    struct Case {
        const char* variant;
        Key label;
        const char* hint;
        // Whether the position is marked at the centre of the map.
        bool showsDot;
    };
    // The position has no label to search for, so it is found by the fill of its halo, the primary
    // colour at an opacity of 0.2.
    const std::string halo = descriptor_test::roleHex(PelyxColorToken::primary, false, 0.2);
    for (const Case& c :
         {Case{"", Key::locationFollowing, "", true}, Case{"idle", Key::locate, "", false},
          Case{"locating", Key::locating, "", false},
          Case{"denied", Key::locationDenied, "Location access was refused. Opens Settings.", false},
          Case{"unavailable", Key::locationUnavailable, "Location services are off on this device.", false}}) {
        auto shown = preview(&MapsDescriptors::locationButton, c.variant);
        // The label changes with the state, so finding the button by it already proves that the
        // right state is shown.
        const auto button = shown->find(ui::byLabel(PelyxL10n::string(c.label)));
        // The checks below read the button, so the test ends here if it is missing.
        ASSERT_TRUE(button.exists()) << c.variant;
        EXPECT_EQ(button.hint(), c.hint) << c.variant;
        const auto dots = descriptor_test::fillsOf(shown->displayList(), halo);
        // Comparing with the flag also checks that the four other states draw no halo.
        EXPECT_EQ(!dots.empty(), c.showsDot) << c.variant;
        if (!dots.empty()) {
            const ui::Rect map = shown->find(ui::byLabel("Sample map placeholder")).frame();
            const ui::Rect dot = dots.front()->path.boundingRect();
            // The halo is 64 points wide and centred on the map, whatever the size of the map.
            EXPECT_NEAR(dot.width(), 64, 0.01);
            EXPECT_NEAR(dot.midX(), map.midX(), 0.01);
            EXPECT_NEAR(dot.midY(), map.midY(), 0.01);
        }
        const ui::Rect map = shown->find(ui::byLabel("Sample map placeholder")).frame();
        // The button keeps a distance of 14 points from the map's lower edge.
        EXPECT_NEAR(button.frame().maxY(), map.maxY() - 14, 0.01) << c.variant;
    }
}

// --- Map pin ------------------------------------------------------------------------------------

TEST_F(MapsPreviewsTests, MapPinIsTheFourthPinAmongFixedSamples) {
    struct Case {
        const char* variant;
        InspectorValueMap changes;
        const char* label;
        bool isSelected;
        // Text drawn in the pin, or empty when there is none to look for.
        const char* shownText;
    };
    // Old harbour is the title of the cluster variant and also of a fixed sample with a count of
    // 8. The cluster case is renamed to Port, so finding Old harbour with 500 would mean that the
    // new title was ignored.
    const std::string places500 = "Old harbour, " + PelyxL10n::format(PelyxL10n::Key::clusterCount, {500LL});
    const std::string places8 = "Old harbour, " + PelyxL10n::format(PelyxL10n::Key::clusterCount, {8LL});
    // A count of 500 is drawn as 99+ while the spoken label keeps the full number. In the last
    // case the title is empty, so the label falls back to the pin's text, abc.
    for (const Case& c : {Case{"", {}, "Atelier Nord", true, ""}, Case{"text", {}, "Mid-range", true, "$$"},
                          Case{"cluster", {{"count", V::number(500)}, {"title", V::text("Port")}}, "", false, "99+"},
                          Case{"resting",
                               {{"title", V::text("")}, {"content", V::choice("text")}, {"text", V::text("abc")}},
                               "abc",
                               false,
                               "abc"}}) {
        auto shown = preview(&MapsDescriptors::mapPin, c.variant, c.changes);
        // The cluster label joins the title and a localised count, so it is built here and the
        // label in its row stays empty.
        const std::string label = std::string(c.variant) == "cluster"
                                      ? "Port, " + PelyxL10n::format(PelyxL10n::Key::clusterCount, {500LL})
                                      : c.label;
        const auto pin = shown->find(ui::byLabel(label));
        ASSERT_TRUE(pin.exists()) << c.variant;
        EXPECT_EQ(pin.traits().contains(ui::AccessibilityTraits::isSelected), c.isSelected) << c.variant;
        // Reads the first character, which is the terminating zero for an empty string, so cases
        // without a text skip the check.
        if (*c.shownText) EXPECT_TRUE(shown->find(ui::byText(c.shownText)).exists()) << c.variant;
        // The sample pins must not react to the inspector: the same three are expected in each
        // case, none of them selected.
        for (const std::string& sample : {std::string("Gare Rive Sud"), std::string("Parc de la Darse"), places8}) {
            EXPECT_TRUE(shown->find(ui::byLabel(sample)).exists()) << c.variant << sample;
            EXPECT_FALSE(shown->find(ui::byLabel(sample)).traits().contains(ui::AccessibilityTraits::isSelected));
        }
        EXPECT_FALSE(shown->find(ui::byLabel(places500)).exists());
    }
    // Each pin is moved from the map's centre by its own offset, the configured one by (-18, 10).
    auto shown = preview(&MapsDescriptors::mapPin, "resting");
    for (const ui::Point offset : {ui::Point{-112, -78}, ui::Point{104, -96}, ui::Point{96, 92}, ui::Point{-18, 10}}) {
        bool isMoved = false;
        // The offsets are looked for among all translations in the display list and compared
        // exactly. Transforms that belong to other views simply do not match.
        for (const ui::display::PushTransform* pushed : shown->displayList().all<ui::display::PushTransform>())
            isMoved = isMoved || (pushed->transform.tx == offset.x && pushed->transform.ty == offset.y);
        EXPECT_TRUE(isMoved) << offset.x << ", " << offset.y;
    }
}

TEST_F(MapsPreviewsTests, MapPinWithoutASymbolShowsTheMapPinSymbol) {
    // The default variant shows a symbol, so emptying its name is enough to reach the fallback.
    auto shown = preview(&MapsDescriptors::mapPin, "", {{"symbol", V::text("")}});
    EXPECT_TRUE(shown->find(ui::bySymbol("mappin")).exists());
    // This symbol comes from one of the sample pins, which the fallback must not touch.
    EXPECT_TRUE(shown->find(ui::bySymbol("tram.fill")).exists());
}

// --- Map panel ----------------------------------------------------------------------------------

TEST_F(MapsPreviewsTests, MapPanelPinsThePickedPlaceUntilAValueChanges) {
    // The new title waits for the Apply change button, so the panel still opens as Nearby.
    auto shown = editableHost(&MapsDescriptors::mapPanel, {{"title", V::text("Around")}});
    EXPECT_TRUE(shown->find(ui::byText("Nearby")).exists());
    EXPECT_TRUE(shown->find(ui::byText("Musée du Canal")).exists());
    // Four places are listed by default; this one appears only with five, as in the pinned
    // variant.
    EXPECT_FALSE(shown->find(ui::byText("Gare Rive Sud")).exists());
    // Searching by label finds the pin on the map, while the rows of the panel are found by their
    // text. The first place is selected at the start and so has the pin.
    EXPECT_TRUE(shown->find(ui::byLabel("Atelier Nord")).traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_TRUE(shown->find(ui::bySymbol("cup.and.saucer.fill")).exists());

    shown->find(ui::byText("Musée du Canal")).tap();
    EXPECT_TRUE(shown->find(ui::byLabel("Musée du Canal")).traits().contains(ui::AccessibilityTraits::isSelected));
    // There is one pin at a time, so picking another place removes the first one.
    EXPECT_FALSE(shown->find(ui::byLabel("Atelier Nord")).exists());

    shown->find(ui::byLabel("Apply change")).tap();
    EXPECT_TRUE(shown->find(ui::byText("Around")).exists());
    // A changed title starts the preview again, which also puts the selection back on the first
    // place.
    EXPECT_TRUE(shown->find(ui::byLabel("Atelier Nord")).exists());
    EXPECT_FALSE(shown->find(ui::byLabel("Musée du Canal")).exists());
}

TEST_F(MapsPreviewsTests, MapPanelStartsAsTheInspectorSays) {
    const std::string close = PelyxL10n::string(PelyxL10n::Key::close);
    auto empty = preview(&MapsDescriptors::mapPanel, "empty");
    EXPECT_TRUE(empty->find(ui::byLabel("No results")).exists());
    // The symbol belongs to the first place, so its absence means that neither a row nor a pin was
    // drawn.
    EXPECT_FALSE(empty->find(ui::bySymbol("cup.and.saucer.fill")).exists());

    auto pinned = preview(&MapsDescriptors::mapPanel, "pinned");
    EXPECT_TRUE(pinned->find(ui::byText("Gare Rive Sud")).exists());
    // The pinned panel cannot be dismissed and therefore offers no close button.
    EXPECT_FALSE(pinned->find(ui::byLabel(close)).exists());

    // A side panel covers the map's top corner: no pin, though the first place is selected.
    auto side = preview(&MapsDescriptors::mapPanel, "side");
    EXPECT_TRUE(side->find(ui::byText("Parc de la Darse")).exists());
    EXPECT_FALSE(side->find(ui::byLabel("Atelier Nord")).exists());
    // Exactly one checkmark shows that a place is selected in the list, so the missing pin is not
    // due to a missing selection.
    EXPECT_EQ(side->count(ui::bySymbol("checkmark")), 1u);

    auto hidden = preview(&MapsDescriptors::mapPanel, "", {{"presented", V::bool_(false)}});
    EXPECT_FALSE(hidden->find(ui::byText("Nearby")).exists());
    // Hiding the panel must leave the map in place.
    EXPECT_TRUE(hidden->find(ui::byLabel("Sample map placeholder")).exists());

    // Closing the panel is the preview's own: the map stays, the panel goes.
    auto closable = preview(&MapsDescriptors::mapPanel);
    closable->find(ui::byLabel(close)).tap();
    EXPECT_FALSE(closable->find(ui::byText("Nearby")).exists());
    // The map keeps its height of 560 points and does not grow or shrink when the panel goes.
    EXPECT_NEAR(closable->find(ui::byLabel("Sample map placeholder")).frame().height(), 560, 0.01);
}

}  // namespace

}  // namespace maps_previews_tests
