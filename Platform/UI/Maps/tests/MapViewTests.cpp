// The map view through the test host: it shows what its binding asks for, moves there
// animated, reports the cameras it settles on, answers the pointer, the wheel, pinches and
// keys, follows the user's location, and draws water with a message when the world is missing.

#include "Platform/UI/Maps/MapView.h"

#include <chrono>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Maps/MapColors.h"
#include "Platform/UI/Maps/MapViewport.h"
#include "Platform/UI/Maps/UserLocation.h"
#include "Platform/UI/Maps/WebMercator.h"
#include "Platform/UI/Testing/TestHost.h"
#include "TestWorld.h"

using namespace std::chrono_literals;

namespace {

using ui::MapCamera;
using ui::MapCameraPosition;

// A position the test owns, bound into the view.
struct Holder {
    MapCameraPosition position;
    std::vector<MapCamera> reported;
    // Counts writes made through the binding. A test that assigns `position` directly does not
    // raise it, which keeps the view's own writes apart.
    int writes = 0;
};

// The closures share ownership of the holder and read it at each call, so a test can change
// `position` after the view is built and later see what the view wrote back.
ui::View mapOf(const std::shared_ptr<Holder>& holder, ui::MapInteractionModes modes = ui::MapInteractionModes::all) {
    return ui::MapView{.position = ui::Binding<MapCameraPosition>([holder] { return holder->position; },
                                                                  [holder](const MapCameraPosition& p) {
                                                                      holder->position = p;
                                                                      ++holder->writes;
                                                                  }),
                       .onCameraChange = [holder](const MapCamera& c) { holder->reported.push_back(c); },
                       .interactionModes = modes,
                       .showsUserLocation = true}
        .accessibilityIdentifier("map");
}

class MapViewTest : public ::testing::Test {
protected:
    // Both the loaded world and the colour scheme are captured by value, so the returned options
    // do not depend on locals of this function.
    ui::TestHost::Options options(ui::ColorScheme scheme = ui::ColorScheme::light) {
        auto world = folder_.load();
        return {.size = {400, 300}, .environment = [world, scheme](ui::EnvironmentValues& e) {
                    e.set<ui::WorldMapKey>(world);
                    e.set<ui::ColorSchemeKey>(scheme);
                }};
    }
    // The fills drawn in the land colour.
    static std::vector<const ui::display::FillPath*> landFills(ui::TestHost& host) {
        // Resolved for the light scheme whatever the host uses, so the match is meaningful only
        // for hosts in that scheme.
        const ui::ResolvedColor land =
            ui::MapColors::forScheme(ui::ColorScheme::light).land.resolve(ui::ColorScheme::light);
        std::vector<const ui::display::FillPath*> fills;
        for (const auto* fill : host.displayList().all<ui::display::FillPath>())
            if (fill->paint.color == land) fills.push_back(fill);
        return fills;
    }

    test_world::Folder folder_{test_world::sampleIslands()};
    // GoogleTest builds a new fixture for each test, so reports and write counts start empty.
    std::shared_ptr<Holder> holder_ = std::make_shared<Holder>();
};

TEST_F(MapViewTest, ShowsTheBoundCameraAndReportsItOnAppearing) {
    holder_->position = MapCameraPosition::fromCamera({{0, 0}, 3'000'000, 0, 0});
    ui::TestHost host(mapOf(holder_), options());
    // Appearing alone yields one report, before any time is advanced.
    ASSERT_EQ(holder_->reported.size(), 1u);
    EXPECT_EQ(holder_->reported[0], (MapCamera{{0, 0}, 3'000'000, 0, 0}));
    // Showing a camera must not write it back: the binding changes only when the user moves the
    // map.
    EXPECT_EQ(holder_->writes, 0);
    // The island under the centre is drawn around the middle of the view.
    const auto fills = landFills(host);
    ASSERT_EQ(fills.size(), 1u);
    const ui::Rect island = fills[0]->path.boundingRect();
    // The view is 400 × 300, so its middle is (200, 150); the bound camera looks at 0, 0.
    EXPECT_NEAR(island.midX(), 200, 0.5);
    EXPECT_NEAR(island.midY(), 150, 0.5);
    EXPECT_EQ(host.find(ui::byId("map")).label(), "Map");
}

TEST_F(MapViewTest, MovesToANewPositionAnimatedAndReportsWhereItSettles) {
    holder_->position = MapCameraPosition::fromCamera({{0, 0}, 3'000'000, 0, 0});
    ui::TestHost host(mapOf(holder_), options());
    const MapCamera target{{10, 20}, 1'500'000, 30, 0};
    holder_->position = MapCameraPosition::fromCamera(target);
    // The holder is a plain struct that signals nothing when it changes; setting the root view
    // again makes the map read the binding anew.
    host.setRootView(mapOf(holder_));
    // Part of the way through the animation, so the count must still be the one from appearing.
    // Cameras passed on the way are not reported.
    host.advance(0.2s);
    EXPECT_EQ(holder_->reported.size(), 1u);  // still on its way
    host.advance(0.4s);
    ASSERT_EQ(holder_->reported.size(), 2u);
    // Exact equality: the animation has to land on the requested camera itself, not near it.
    EXPECT_EQ(holder_->reported.back(), target);
}

TEST_F(MapViewTest, MovesAtOnceUnderReduceMotion) {
    holder_->position = MapCameraPosition::fromCamera({{0, 0}, 3'000'000, 0, 0});
    auto settings = options();
    // Copied before the member is replaced, so the new closure calls the original setup and not
    // itself.
    const auto base = settings.environment;
    settings.environment = [base](ui::EnvironmentValues& e) {
        base(e);
        e.set<ui::ReduceMotionKey>(true);
    };
    ui::TestHost host(mapOf(holder_), settings);
    holder_->position = MapCameraPosition::fromCamera({{5, 5}, 2'000'000, 0, 0});
    host.setRootView(mapOf(holder_));
    // No time is advanced after the new position is set, so the second report can only come from a
    // move without animation.
    ASSERT_EQ(holder_->reported.size(), 2u);
    EXPECT_EQ(holder_->reported.back().centerCoordinate, (ui::GeoCoordinate{5, 5}));
}

TEST_F(MapViewTest, DraggingPansAndWritesTheBindingAsACamera) {
    holder_->position = MapCameraPosition::fromCamera({{0, 0}, 3'000'000, 0, 0});
    ui::TestHost host(mapOf(holder_), options());
    host.find(ui::byId("map")).drag({-100, 0});
    // Whatever form the position had, a drag leaves an explicit camera in it; the assertion guards
    // the dereference below.
    ASSERT_TRUE(holder_->position.camera().has_value());
    const MapCamera camera = *holder_->position.camera();
    // Dragging to the left brings the east into view.
    EXPECT_GT(camera.centerCoordinate.longitude, 0);
    EXPECT_NEAR(camera.centerCoordinate.latitude, 0, 1e-6);
    EXPECT_EQ(holder_->reported.back(), camera);
    // The scale is view points per world width, so 360 divided by it is degrees per point.
    // Mercator x is linear in longitude, which makes 100 points exactly 100 times that.
    const double degreesPerPoint = 360 / ui::MapViewport({{0, 0}, 3'000'000, 0, 0}, {400, 300}).scale();
    EXPECT_NEAR(camera.centerCoordinate.longitude, 100 * degreesPerPoint, 1e-6);
}

TEST_F(MapViewTest, WheelPinchAndDoubleClickZoom) {
    holder_->position = MapCameraPosition::fromCamera({{0, 0}, 4'000'000, 0, 0});
    ui::TestHost host(mapOf(holder_), options());
    host.scroll({200, 150}, 0, -39);  // one notch away from the user
    // Only a lower bound on the zoom is checked, a factor of more than 1.2. The exact distance is
    // kept for the next step.
    EXPECT_LT(holder_->position.camera()->distance, 4'000'000 / 1.2);
    const double afterWheel = holder_->position.camera()->distance;
    // A magnification of 1.0 is an increase of 100 %, so the scale doubles and the distance
    // halves.
    host.magnify({200, 150}, 1.0);
    EXPECT_NEAR(holder_->position.camera()->distance, afterWheel / 2, 1);
    // No magnification, only 30 of rotation: the heading goes from 0 to −30, stored as 330.
    host.magnify({200, 150}, 0, 30);
    EXPECT_NEAR(holder_->position.camera()->heading, 330, 1e-9);
    const double beforeClick = holder_->position.camera()->distance;
    // Compared with the distance just before the click, since the earlier steps have already
    // changed it.
    host.find(ui::byId("map")).doubleClick();
    EXPECT_NEAR(holder_->position.camera()->distance, beforeClick / 2, 1);
}

TEST_F(MapViewTest, KeysPanZoomTurnAndTilt) {
    holder_->position = MapCameraPosition::fromCamera({{0, 0}, 4'000'000, 0, 0});
    ui::TestHost host(mapOf(holder_), options());
    // The keys below are meant for the map, so it takes the focus first.
    host.find(ui::byId("map")).focus();
    host.pressKey(ui::KeyEquivalent::rightArrow);
    EXPECT_GT(holder_->position.camera()->centerCoordinate.longitude, 0);
    // Plus is sent with shift, as many keyboard layouts produce it, so here shift must not turn
    // the key into something else. One press halves 4,000,000 and minus doubles it back.
    host.pressKey(ui::KeyEquivalent{U'+'}, ui::EventModifiers::shift);
    EXPECT_NEAR(holder_->position.camera()->distance, 2'000'000, 1);
    host.pressKey(ui::KeyEquivalent{U'-'});
    EXPECT_NEAR(holder_->position.camera()->distance, 4'000'000, 1);
    // With shift, an arrow turns or tilts instead of panning: right adds 15 to the heading, up
    // adds 10 to the pitch.
    host.pressKey(ui::KeyEquivalent::rightArrow, ui::EventModifiers::shift);
    EXPECT_NEAR(holder_->position.camera()->heading, 15, 1e-9);
    host.pressKey(ui::KeyEquivalent::upArrow, ui::EventModifiers::shift);
    EXPECT_NEAR(holder_->position.camera()->pitch, 10, 1e-9);
}

TEST_F(MapViewTest, InteractionModesLimitWhatTheUserMoves) {
    holder_->position = MapCameraPosition::fromCamera({{0, 0}, 4'000'000, 0, 0});
    // Only zooming is allowed, so the drag and the rotation that follow must leave centre and
    // heading untouched.
    ui::TestHost host(mapOf(holder_, ui::MapInteractionModes::zoom), options());
    host.find(ui::byId("map")).drag({-100, 0});
    host.magnify({200, 150}, 0, 30);
    EXPECT_EQ(holder_->position.camera()->centerCoordinate, (ui::GeoCoordinate{0, 0}));
    EXPECT_EQ(holder_->position.camera()->heading, 0);
    // The accessibility increment counts as a zoom, so it still works in this mode and halves the
    // distance.
    host.find(ui::byId("map")).increment();
    EXPECT_NEAR(holder_->position.camera()->distance, 2'000'000, 1);
}

// Stands in for the system's location source: it counts starts and delivers a fix only when the
// test calls report(), so the time before the first fix can be checked.
class FakeLocation final : public ui::UserLocationProvider {
public:
    void start() override { ++starts; }
    void report(ui::UserLocationFix newFix) { setLocation(newFix); }
    int starts = 0;
};

TEST_F(MapViewTest, AUserLocationPositionShowsTheFallbackUntilAFixArrivesThenFollowsIt) {
    auto location = std::make_shared<FakeLocation>();
    // The provider is shared by the whole process. The earlier one is kept and put back at the
    // end, so later tests do not see the fake.
    const auto previous = ui::UserLocation::install(location);
    const MapCamera fallback{{48, 2}, 500'000, 0, 0};
    holder_->position = MapCameraPosition::userLocation(false, MapCameraPosition::fromCamera(fallback));
    {
        // The inner block destroys the host before the earlier provider returns, so the view does
        // not live through the swap.
        ui::TestHost host(mapOf(holder_), options());
        // At least one start is required; more are allowed.
        EXPECT_GE(location->starts, 1);
        EXPECT_EQ(holder_->reported.back(), fallback);
        location->report({{-30, 150}, 20, std::nullopt});
        // One second is longer than the camera animation, so the last report is the settled
        // camera.
        host.advance(1s);
        EXPECT_EQ(holder_->reported.back().centerCoordinate, (ui::GeoCoordinate{-30, 150}));
        EXPECT_EQ(holder_->reported.back().distance, 500'000);  // keeps the distance it had
        // A second fix shows that the map goes on following, and that its own move to the first
        // did not turn the binding into a fixed camera.
        location->report({{-31, 151}, 20, std::nullopt});
        host.advance(1s);
        EXPECT_EQ(holder_->reported.back().centerCoordinate, (ui::GeoCoordinate{-31, 151}));
    }
    ui::UserLocation::install(previous);
}

TEST_F(MapViewTest, AMissingWorldDrawsWaterAndSaysWhy) {
    // Loading from a folder that does not exist yields a result carrying the failure, which goes
    // into the environment like a loaded world.
    auto missing = std::make_shared<const ui::WorldMapLoad>(ui::WorldMapData::load(folder_.path() + "/absent"));
    holder_->position = MapCameraPosition::fromCamera({{0, 0}, 3'000'000, 0, 0});
    // Built by hand because options() would supply the sample world.
    ui::TestHost host(mapOf(holder_), {.size = {400, 300}, .environment = [missing](ui::EnvironmentValues& e) {
                                           e.set<ui::WorldMapKey>(missing);
                                       }});
    EXPECT_TRUE(landFills(host).empty());
    EXPECT_TRUE(host.find(ui::byText("World map data is not installed.")).exists());
    // The accessibility value names the file that could not be read, so the cause is available
    // without seeing the picture.
    EXPECT_NE(host.find(ui::byId("map")).value().find("ne_50m_land.pn2"), std::string::npos);
    // The map still moves.
    host.find(ui::byId("map")).drag({-50, 0});
    EXPECT_GT(holder_->position.camera()->centerCoordinate.longitude, 0);
}

TEST_F(MapViewTest, TalksFrenchWhenTheLocaleIs) {
    auto missing = std::make_shared<const ui::WorldMapLoad>(ui::WorldMapData::load(folder_.path() + "/absent"));
    // The holder keeps its default position, since only the texts matter here. The missing world
    // is what brings up the message, so one host checks both label and message in French.
    ui::TestHost host(mapOf(holder_), {.size = {400, 300}, .environment = [missing](ui::EnvironmentValues& e) {
                                           e.set<ui::WorldMapKey>(missing);
                                           e.set<ui::LocaleKey>(fnd::Locale("fr_FR"));
                                       }});
    EXPECT_EQ(host.find(ui::byId("map")).label(), "Carte");
    EXPECT_TRUE(host.find(ui::byText("Les données de la carte du monde ne sont pas installées.")).exists());
}

}  // namespace
