// The drawn sample map and its simulated engine: the deterministic blocks, the arguments the
// backdrop keeps, the engine's steps and turns, and the picture in light and dark.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "DODivadExamples/SampleMapBackdrop.h"
#include "DODivadExamples/SampleMapEngine.h"
#include "DODivadThemes/PelyxTheme.h"
#include "Platform/Render/Capture.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Testing/TestHost.h"
#include "tests/support/BuildFolders.h"

namespace {

// The numbers are pinned, so a change to the arithmetic behind them fails here. The third argument
// alone moves the result: at (0, 0) it goes from 0.421 to 0.397 to 0.57.
TEST(SampleMapBackdrop, DrawsTheSameBlocksEveryTime) {
    EXPECT_DOUBLE_EQ(SampleMapBackdrop::blockRandom(0, 0, 1), 0.421);
    EXPECT_DOUBLE_EQ(SampleMapBackdrop::blockRandom(0, 0, 2), 0.397);
    EXPECT_DOUBLE_EQ(SampleMapBackdrop::blockRandom(0, 0, 3), 0.57);
    EXPECT_DOUBLE_EQ(SampleMapBackdrop::blockRandom(1, 0, 1), 0.808);
    EXPECT_DOUBLE_EQ(SampleMapBackdrop::blockRandom(1, 0, 5), 0.9);
}

TEST(SampleMapBackdrop, KeepsItsArgumentsInRange) {
    // NaN compares false with everything, so a plain clamp would let it through; it has its own
    // fallback, 0 for the heading and 1 for the zoom. Other zooms are held between 0.25 and 6,
    // while a finite heading stays as given: 400 does not become 40.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(SampleMapBackdrop(nan, 1, std::nullopt).heading(), 0);
    EXPECT_EQ(SampleMapBackdrop(400, 1, std::nullopt).heading(), 400);
    EXPECT_EQ(SampleMapBackdrop(0, 0.1, std::nullopt).zoom(), 0.25);
    EXPECT_EQ(SampleMapBackdrop(0, 10, std::nullopt).zoom(), 6);
    EXPECT_EQ(SampleMapBackdrop(0, nan, std::nullopt).zoom(), 1);
}

TEST(SampleMapBackdrop, IsOneImageWithItsCaptionWhenThereIsOne) {
    ui::TestHost host(SampleMapBackdrop(0, 1, std::string("Sample data · drawn map")), {.size = {300, 200}});
    const auto image = host.find(ui::byLabel("Sample map placeholder"));
    EXPECT_TRUE(image.traits().contains(ui::AccessibilityTraits::isImage));
    EXPECT_TRUE(host.find(ui::byText("Sample data · drawn map")).exists());
    // An empty caption counts as no caption, so no empty text element is left in the tree.
    ui::TestHost bare(SampleMapBackdrop(0, 1, std::string()), {.size = {300, 200}});
    EXPECT_FALSE(bare.find(ui::byText("")).exists());
    // A view of nothing draws without failing.
    ui::TestHost empty(SampleMapBackdrop(0, 1, std::nullopt), {.size = {0, 0}});
    EXPECT_FALSE(empty.displayList().isEmpty());
}

TEST(SampleMapBackdrop, ChangesOnlyLandAndBlocksWithTheBackground) {
    // The first argument picks the light or dark palette, the second is the background. Both sides
    // are resolved for the same scheme, so a difference can come only from the constructor
    // arguments, even for the dark palette below.
    const SampleMapPalette plain(false, ui::Color::white);
    const SampleMapPalette tinted(false, ui::Color::red);
    EXPECT_FALSE(plain.land.resolve(ui::ColorScheme::light) == tinted.land.resolve(ui::ColorScheme::light));
    EXPECT_FALSE(plain.block.resolve(ui::ColorScheme::light) == tinted.block.resolve(ui::ColorScheme::light));
    EXPECT_EQ(plain.water.resolve(ui::ColorScheme::light), tinted.water.resolve(ui::ColorScheme::light));
    const SampleMapPalette dark(true, ui::Color::white);
    EXPECT_FALSE(plain.street.resolve(ui::ColorScheme::light) == dark.street.resolve(ui::ColorScheme::light));
}

TEST(SampleMapEngine, StepsWithinItsLevels) {
    SampleMapEngine engine;
    engine.zoomIn();
    engine.zoomIn();
    EXPECT_FALSE(engine.canZoomIn());
    // A step refused at the top must leave the notification count alone as well as the level.
    const auto notified = engine.notificationCount();
    engine.zoomIn();
    EXPECT_EQ(engine.zoomLevel(), 4);
    EXPECT_EQ(engine.notificationCount(), notified);
    for (int i = 0; i < 6; ++i) engine.zoomOut();
    EXPECT_EQ(engine.zoomLevel(), 0);
    EXPECT_FALSE(engine.canZoomOut());
}

TEST(SampleMapEngine, TurnsResetsAndFollows) {
    struct Case {
        std::optional<double> from;
        double by;
        double heading;
    };
    // Headings wrap into one full circle: 40 - 100 = -60 becomes 300, and 40 + 720 = 760 comes
    // back to 40. A missing heading counts as 0 before the turn. An infinite or NaN turn gives 0
    // instead of keeping the 40 it started from.
    const Case turns[] = {{40, 45, 85},
                          {40, -100, 300},
                          {40, 720, 40},
                          {std::nullopt, 30, 30},
                          {40, std::numeric_limits<double>::infinity(), 0},
                          {40, std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const Case& c : turns) {
        SampleMapEngine engine;
        engine.setHeading(c.from);
        engine.rotate(c.by);
        EXPECT_EQ(engine.heading(), c.heading) << c.by;
    }
    SampleMapEngine engine;
    engine.setHeading(std::nullopt);
    engine.resetNorth();
    EXPECT_EQ(engine.heading(), 0);
    // The first reset turned a missing heading into 0. The second finds 0 already there and must
    // not notify again.
    const auto notified = engine.notificationCount();
    engine.resetNorth();
    EXPECT_EQ(engine.notificationCount(), notified);
    engine.centerOnUser();
    EXPECT_TRUE(engine.isFollowingUser());
    // centerOnUser works as a switch: a second call ends the following that the first one began.
    engine.centerOnUser();
    EXPECT_FALSE(engine.isFollowingUser());
}

// No pixels are compared. The test fails when a picture cannot be captured, and how it looks is
// left to whoever opens the two files, which need different names so that dark does not overwrite
// light.
TEST(SampleMapBackdrop, IsDrawnForAPersonToJudge) {
    for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
        const std::string name = scheme == ui::ColorScheme::dark ? "sample-map-dark" : "sample-map-light";
        const std::string path = render::screenshotPath("maps", name, build::binaryFolder());
        ASSERT_TRUE(
            render::capture(SampleMapBackdrop(40, 1.5, std::string("Sample data · drawn map")),
                            {.size = {520, 380},
                             .scale = 2,
                             .environment = [scheme](ui::EnvironmentValues& e) { e.set<ui::ColorSchemeKey>(scheme); }},
                            path)
                .ok());
    }
}

}  // namespace
