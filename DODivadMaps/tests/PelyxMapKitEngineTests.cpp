// The engine over the platform's map view: its heading and zoom availability from the camera
// it knows, the camera it publishes for each request, its notifications, and the real map
// moving with it.

#include "DODivadMaps/PelyxMapKitEngine.h"

#include <chrono>

#include <gtest/gtest.h>

#include "DODivadMaps/PelyxMapControls.h"
#include "Platform/UI/Maps/WorldMapData.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Testing/TestHost.h"

using namespace std::chrono_literals;

namespace {

const ui::ClosedRange range{150, 20'000'000};

ui::MapCamera cameraAt(double distance, double heading = 30, double pitch = 0) {
    return {{48.8566, 2.3522}, distance, heading, pitch};
}

TEST(PelyxMapKitEngine, KnowsNothingBeforeACameraButStillCentresOnTheUser) {
    PelyxMapKitEngine engine(ui::MapCameraPosition::userLocation(false, ui::MapCameraPosition::automatic()), range);
    EXPECT_FALSE(engine.camera().has_value());
    EXPECT_FALSE(engine.heading().has_value());
    EXPECT_FALSE(engine.canZoomIn());
    EXPECT_FALSE(engine.canZoomOut());
    const auto before = engine.position();
    engine.zoomIn();
    engine.zoomOut();
    engine.resetNorth();
    EXPECT_EQ(engine.position(), before);
    EXPECT_EQ(engine.notificationCount(), 0u);
    engine.centerOnUser();
    EXPECT_TRUE(engine.position().isUserLocation());
    // Twice: the second falls back on the first.
    const auto first = engine.position();
    engine.centerOnUser();
    ASSERT_NE(engine.position().fallback(), nullptr);
    EXPECT_EQ(*engine.position().fallback(), first);
}

TEST(PelyxMapKitEngine, StepsHalveAndDoubleTheDistanceKeepingTheRest) {
    PelyxMapKitEngine engine(ui::MapCameraPosition::fromCamera(cameraAt(6000)), range);
    EXPECT_EQ(engine.heading(), 30);
    engine.zoomIn();
    EXPECT_EQ(engine.camera(), cameraAt(3000));
    EXPECT_EQ(engine.position(), ui::MapCameraPosition::fromCamera(cameraAt(3000)));
    engine.zoomOut();
    engine.zoomOut();
    EXPECT_EQ(engine.camera(), cameraAt(12000));
}

TEST(PelyxMapKitEngine, StopsAtTheClosestDistanceWithoutNotifyingAgain) {
    PelyxMapKitEngine engine(ui::MapCameraPosition::fromCamera(cameraAt(200)), range);
    engine.zoomIn();
    EXPECT_EQ(engine.camera()->distance, 150);
    EXPECT_FALSE(engine.canZoomIn());
    const auto notified = engine.notificationCount();
    engine.zoomIn();
    EXPECT_EQ(engine.notificationCount(), notified);
}

TEST(PelyxMapKitEngine, TurnsBackToNorthKeepingCentreDistanceAndPitch) {
    PelyxMapKitEngine engine(ui::MapCameraPosition::fromCamera(cameraAt(6000, 725, 40)), range);
    EXPECT_EQ(engine.heading(), 5);
    engine.resetNorth();
    EXPECT_EQ(engine.camera(), cameraAt(6000, 0, 40));
}

TEST(PelyxMapKitEngine, NotifiesOnlyForNewCamerasAndRanges) {
    PelyxMapKitEngine engine(ui::MapCameraPosition::fromCamera(cameraAt(6000)), range);
    engine.cameraChanged(cameraAt(6000));
    EXPECT_EQ(engine.notificationCount(), 0u);
    engine.cameraChanged(cameraAt(5000));
    EXPECT_EQ(engine.notificationCount(), 1u);
    engine.setDistanceRange({5000, 20'000'000});
    EXPECT_FALSE(engine.canZoomIn());
    engine.cameraChanged({{0, 0}, NAN, NAN, 0});
    EXPECT_FALSE(engine.canZoomIn());
    EXPECT_FALSE(engine.canZoomOut());
    EXPECT_EQ(engine.heading(), 0);
    engine.zoomIn();  // from the farthest distance
    EXPECT_EQ(engine.camera()->distance, 10'000'000);
}

// The engine driving the real map: the controls zoom and turn it back to north, and the
// camera the map reports after the user moves it updates the controls.
TEST(PelyxMapKitEngine, DrivesTheMapAndFollowsWhatTheUserDoes) {
    auto engine = std::make_shared<PelyxMapKitEngine>(ui::MapCameraPosition::fromCamera(cameraAt(300, 30)),
                                                      ui::ClosedRange{150, 20'000'000});
    struct Screen : ui::Component<Screen> {
        std::shared_ptr<PelyxMapKitEngine> engine;
        ui::View body(ui::Context&) const {
            return ui::ZStack(ui::Alignment::topTrailing,
                              {PelyxMapKitEngine::map(engine).accessibilityIdentifier("map"),
                               PelyxMapControls::bound(engine).padding(14)});
        }
    };
    auto missing = std::make_shared<const ui::WorldMapLoad>(ui::WorldMapData::load("/nonexistent"));
    ui::TestHost host(
        Screen{.engine = engine},
        {.size = {600, 400}, .environment = [missing](ui::EnvironmentValues& e) { e.set<ui::WorldMapKey>(missing); }});
    host.find(ui::byLabel("Zoom In")).tap();
    host.advance(1s);
    EXPECT_EQ(engine->camera()->distance, 150);
    EXPECT_FALSE(host.find(ui::byLabel("Zoom In")).isEnabled());
    host.find(ui::byLabel("Reset to North")).tap();
    host.advance(1s);
    EXPECT_EQ(engine->heading(), 0);
    // The wheel zooms the map out; the map reports it and the engine offers zooming in again.
    host.scroll({300, 250}, 0, 200);
    EXPECT_GT(engine->camera()->distance, 150);
    EXPECT_TRUE(host.find(ui::byLabel("Zoom In")).isEnabled());
    host.find(ui::byId("map")).drag({60, 0});
    EXPECT_LT(engine->camera()->centerCoordinate.longitude, 2.3522);
}

}  // namespace
