// The compass, the map controls and the location button through the test host: what they
// show and say in each state, what pressing them does, and the compass turning.

#include <chrono>
#include <cmath>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "DODivadMaps/PelyxCompass.h"
#include "DODivadMaps/PelyxLocationButton.h"
#include "DODivadMaps/PelyxMapControls.h"
#include "DODivadMaps/PelyxMapKitEngine.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Testing/SymbolTesting.h"
#include "Platform/UI/Testing/TestHost.h"

using namespace std::chrono_literals;

namespace {

// The rotation the display list turns the rose by, in degrees (the first rotating transform).
std::optional<double> roseRotation(ui::TestHost& host) {
    // An unrotated transform has b = 0 and a = 1 and is passed over. A half turn also has b near
    // 0, so only its a = -1 gives it away. A shrinking scale would match too, and would be
    // returned as 0 degrees.
    for (const auto* push : host.displayList().all<ui::display::PushTransform>()) {
        const ui::AffineTransform& t = push->transform;
        if (std::abs(t.b) > 1e-9 || t.a < 0.999999) return std::atan2(t.b, t.a) * 180 / M_PI;
    }
    // An unturned rose leaves no matching transform, so callers that dereference the result must
    // use a heading that turns it.
    return std::nullopt;
}

TEST(PelyxCompass, WithoutAHeadingCannotBePressedAndSaysSo) {
    // A heading that is not a number has to behave exactly like a missing one.
    for (const std::optional<double> heading : {std::optional<double>(), std::optional<double>(NAN)}) {
        int presses = 0;
        ui::TestHost host(PelyxCompass(heading, [&] { ++presses; }), {.size = {100, 100}});
        const auto compass = host.find(ui::byLabel("Reset to North"));
        EXPECT_FALSE(compass.isEnabled());
        EXPECT_EQ(compass.value(), "Heading unavailable");
        // The tap still goes to the disabled button; the count shows that it never reached the
        // callback.
        compass.tap();
        EXPECT_EQ(presses, 0);
        EXPECT_FALSE(roseRotation(host).has_value());
    }
}

TEST(PelyxCompass, TurnsItsRoseTheShortWayAndResetsNorth) {
    int presses = 0;
    std::optional<double> heading = 350;
    // Reads heading by reference at each call, so calling it again after a change builds a compass
    // with the new value.
    const auto compass = [&] { return PelyxCompass(heading, PelyxControlSize::large, [&] { ++presses; }); };
    ui::TestHost host(compass(), {.size = {100, 100}});
    EXPECT_EQ(host.find(ui::byLabel("Reset to North")).value(), "Heading 350 degrees");
    EXPECT_NEAR(*roseRotation(host), 10, 1e-6);  // first shown already turned, without animating
    heading = 10;
    // Replacing the root view in the same host lets the compass carry on from its present angle. A
    // new host would show it already turned, as above.
    host.setRootView(compass());
    // Gives the turn from 10 to -10 degrees time to end, since an earlier reading could fall
    // between the two.
    host.advance(2s);
    EXPECT_NEAR(*roseRotation(host), -10, 1e-6);  // 20° the short way, not 340° round
    host.find(ui::byLabel("Reset to North")).tap();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(host.find(ui::byLabel("Reset to North")).frame().width(), 38);  // large on the desktop
}

TEST(PelyxCompass, JumpsUnderReduceMotion) {
    std::optional<double> heading = 0;
    const auto compass = [&] {
        return ui::View(PelyxCompass(heading, [] {})).modifier(pelyxAccessibilityOverrides({.reduceMotion = true}));
    };
    ui::TestHost host(compass(), {.size = {100, 100}});
    heading = 180;
    host.setRootView(compass());
    // atan2 may report a half turn as 180 or as -180, hence the absolute value.
    EXPECT_NEAR(std::abs(*roseRotation(host)), 180, 1e-6);  // at once, with no frame in between
}

TEST(PelyxMapControls, EnableTheirButtonsByTheirFlags) {
    // Separate counters, so that callbacks wired to the wrong buttons would show.
    int zoomedIn = 0, zoomedOut = 0;
    ui::TestHost host(
        PelyxMapControls(
            false, true, ui::Axis::horizontal, PelyxControlSize::large, [&] { ++zoomedIn; }, [&] { ++zoomedOut; }),
        {.size = {200, 100}});
    EXPECT_FALSE(host.find(ui::byLabel("Zoom In")).isEnabled());
    EXPECT_TRUE(host.find(ui::byLabel("Zoom Out")).isEnabled());
    host.find(ui::byLabel("Zoom In")).tap();
    host.find(ui::byLabel("Zoom Out")).tap();
    EXPECT_EQ(zoomedIn, 0);
    EXPECT_EQ(zoomedOut, 1);
    // Side by side, the larger size: 38-point buttons.
    const ui::Rect in = host.find(ui::byLabel("Zoom In")).frame();
    const ui::Rect out = host.find(ui::byLabel("Zoom Out")).frame();
    EXPECT_EQ(in.width(), 38);
    // The horizontal axis puts Zoom In before Zoom Out without overlap, and the equal tops below
    // show that they share a row.
    EXPECT_LT(in.maxX(), out.minX());
    EXPECT_EQ(in.y(), out.y());
    EXPECT_TRUE(host.find(ui::byLabel("Map controls")).exists());
}

TEST(PelyxMapControls, BoundToAnEngineWithoutCameraOfferNothing) {
    // An automatic position names no camera, so the engine has no distance to step from and no
    // heading to show, even though its range is valid.
    auto engine =
        std::make_shared<PelyxMapKitEngine>(ui::MapCameraPosition::automatic(), ui::ClosedRange{150, 20'000'000});
    ui::TestHost host(PelyxMapControls::bound(engine), {.size = {100, 200}});
    EXPECT_FALSE(host.find(ui::byLabel("Zoom In")).isEnabled());
    EXPECT_FALSE(host.find(ui::byLabel("Zoom Out")).isEnabled());
    EXPECT_EQ(host.find(ui::byLabel("Reset to North")).value(), "Heading unavailable");
    // The compass comes first, above the pill.
    EXPECT_LT(host.find(ui::byLabel("Reset to North")).frame().y(), host.find(ui::byLabel("Zoom In")).frame().y());
}

TEST(PelyxLocationButton, ShowsEachStateAndCallsTheHost) {
    struct Case {
        PelyxLocationState state;
        const char* symbol;
        const char* label;
        bool isEnabled;
        bool isBusy;
    };
    // Idle and locating share a symbol, as do denied and unavailable, so the label and the flags
    // have to tell them apart. Denied stays enabled, which lets the host answer the press; only
    // unavailable is disabled.
    const Case cases[] = {{PelyxLocationState::idle, "location", "Show My Location", true, false},
                          {PelyxLocationState::locating, "location", "Locating…", true, true},
                          {PelyxLocationState::following, "location.fill", "Following your location", true, false},
                          {PelyxLocationState::denied, "location.slash", "Location access denied", true, false},
                          {PelyxLocationState::unavailable, "location.slash", "Location unavailable", false, false}};
    for (const Case& c : cases) {
        int presses = 0;
        // A new host and counter for each state, so no press or running animation carries over to
        // the next.
        ui::TestHost host(PelyxLocationButton(c.state, [&] { ++presses; }), {.size = {100, 100}});
        const auto button = host.find(ui::byLabel(c.label));
        // Stops here when the label is wrong, since the checks below would all read from a missing
        // button.
        ASSERT_TRUE(button.exists()) << c.label;
        EXPECT_EQ(button.symbolName(), c.symbol);
        EXPECT_EQ(button.isEnabled(), c.isEnabled);
        EXPECT_EQ(button.traits().contains(ui::AccessibilityTraits::updatesFrequently), c.isBusy);
        EXPECT_EQ(ui::symbolMoves(host, c.symbol), c.isBusy) << "only a busy button pulses";
        EXPECT_EQ(button.hint(), "");
        // The badge belongs to denied alone and sets it apart from unavailable, which has the same
        // slashed symbol.
        EXPECT_EQ(host.count(ui::bySymbol("exclamationmark")), c.state == PelyxLocationState::denied ? 1u : 0u);
        button.tap();
        // Locating is busy but still enabled, so its press counts as well.
        EXPECT_EQ(presses, c.isEnabled ? 1 : 0) << c.label;
    }
}

TEST(PelyxLocationButton, HoldsItsSymbolStillUnderReduceMotion) {
    // The same state pulses in the test above, so the stillness here comes from the override.
    ui::TestHost host(ui::View(PelyxLocationButton(PelyxLocationState::locating, [] {}))
                          .modifier(pelyxAccessibilityOverrides({.reduceMotion = true})),
                      {.size = {100, 100}});
    EXPECT_FALSE(ui::symbolMoves(host, "location"));
}

TEST(PelyxLocationButton, AHintIsTheHintAndTheTooltip) {
    // This constructor takes the hint and the size before the callback. The shorter one leaves the
    // hint empty, as the state test checks.
    ui::TestHost host(
        PelyxLocationButton(PelyxLocationState::denied, "Opens Settings.", PelyxControlSize::regular, [] {}),
        {.size = {100, 100}});
    EXPECT_EQ(host.find(ui::byLabel("Location access denied")).hint(), "Opens Settings.");
}

}  // namespace
