// The camera arithmetic of the map view: projection, the view's mapping in every heading and
// pitch, the limits, the moves of gestures and keys, and the clipping and simplification that
// keep a frame cheap.

#include <cmath>

#include <gtest/gtest.h>

#include "Platform/UI/Maps/MapCameraLimits.h"
#include "Platform/UI/Maps/MapViewport.h"
#include "Platform/UI/Maps/WebMercator.h"
#include "Platform/UI/Maps/internal/CameraMoves.h"
#include "Platform/UI/Maps/internal/Clip.h"
#include "Platform/UI/Maps/internal/Simplify.h"

namespace {

using ui::GeoCoordinate;
using ui::MapCamera;
using ui::Point;

// Checks each axis on its own, so the tolerance is not a limit on the straight-line distance.
void expectNear(Point a, Point b, double tolerance, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
}

TEST(WebMercator, ProjectsTheWorldIntoTheUnitSquareAndBack) {
    expectNear(ui::WebMercator::project({0, 0}), {0.5, 0.5}, 1e-12);
    // The north-west corner is the origin: y grows towards the south, as it does in the view.
    expectNear(ui::WebMercator::project({ui::WebMercator::maximumLatitude, -180}), {0, 0}, 1e-9);
    expectNear(ui::WebMercator::project({-89.9, 180}), {1, 1}, 1e-9);  // beyond the square: its edge
    for (const GeoCoordinate place :
         {GeoCoordinate{48.8566, 2.3522}, GeoCoordinate{-33.87, 151.21}, GeoCoordinate{64.1, -21.9}}) {
        const GeoCoordinate back = ui::WebMercator::unproject(ui::WebMercator::project(place));
        EXPECT_NEAR(back.latitude, place.latitude, 1e-9);
        EXPECT_NEAR(back.longitude, place.longitude, 1e-9);
    }
    // x = 1.25 is the same place as 0.25, and 0.25 × 360 − 180 = −90.
    EXPECT_NEAR(ui::WebMercator::unproject({1.25, 0.5}).longitude, -90, 1e-9);  // wraps around the world
    // The cosine of 60° is one half, so a unit covers half the ground it covers at the equator.
    EXPECT_NEAR(ui::WebMercator::metresPerUnit(60), ui::WebMercator::earthCircumference / 2, 1);
}

TEST(MapViewport, ShowsAboutHalfTheDistanceOfGroundOverTheViewHeight) {
    const MapCamera camera{{0, 0}, 6000, 0, 0};
    const ui::MapViewport viewport(camera, {1240, 820});
    // Metres per unit divided by points per unit leaves metres per view point.
    const double metresPerPoint = ui::WebMercator::metresPerUnit(0) / viewport.scale();
    // Half of a 30° field of view is 15°, so 6000 m away the height spans 12000 × tan 15°, about
    // 3215 m.
    EXPECT_NEAR(metresPerPoint * 820, 2 * 6000 * std::tan(15 * M_PI / 180), 1);
    // distanceFor() must undo scale() for the same latitude and view height.
    EXPECT_NEAR(ui::MapViewport::distanceFor(viewport.scale(), 0, 820), 6000, 1e-6);
    expectNear(viewport.project(viewport.center()), {620, 410}, 1e-9);
}

TEST(MapViewport, HeadingPutsItsDirectionAtTheTop) {
    const GeoCoordinate center{10, 10};
    const ui::MapViewport north({center, 100000, 0, 0}, {400, 300});
    const ui::MapViewport east({center, 100000, 90, 0}, {400, 300});
    // Lies on the same parallel as the centre, so it differs in Mercator x alone. That is why the
    // view facing east must place it exactly on the vertical midline, x = 200.
    const Point eastward = ui::WebMercator::project({10, 10.1});
    EXPECT_GT(north.project(eastward).x, 200);  // east is to the right when north is up
    EXPECT_NEAR(east.project(eastward).x, 200, 1e-6);
    EXPECT_LT(east.project(eastward).y, 150);  // and at the top when the view faces east
}

// The parameter is heading, then pitch, in degrees.
class ViewportRoundTrip : public ::testing::TestWithParam<std::pair<double, double>> {};

TEST_P(ViewportRoundTrip, UnprojectsWhatItProjects) {
    const auto [heading, pitch] = GetParam();
    const ui::MapViewport viewport({{45, 5}, 50000, heading, pitch}, {640, 480});
    // Corners, the centre and points near the edges: a tilt error that vanishes in the middle
    // would still show here.
    for (const Point view : {Point{0, 0}, Point{640, 0}, Point{320, 240}, Point{10, 470}, Point{600, 100}}) {
        const auto ground = viewport.unproject(view);
        ASSERT_TRUE(ground.has_value());
        expectNear(viewport.project(*ground), view, 1e-6);
    }
    // The corners run clockwise from the top left, so 0 and 1 bound the far edge, and 3 and 2 the
    // near one.
    const auto quad = viewport.footprint(0);
    expectNear(viewport.project(quad[0]), {0, 0}, 1e-6, "top left");
    expectNear(viewport.project(quad[2]), {640, 480}, 1e-6, "bottom right");
    if (pitch > 0) {
        // Tilted, the far edge of the ground in view is wider than the near one.
        const double far = std::hypot(quad[1].x - quad[0].x, quad[1].y - quad[0].y);
        const double near = std::hypot(quad[2].x - quad[3].x, quad[2].y - quad[3].y);
        EXPECT_GT(far, near * 1.2);
    }
}

// Two flat views and two tilted ones; only the tilted pair reaches the comparison of far and near
// edges.
INSTANTIATE_TEST_SUITE_P(HeadingsAndPitches, ViewportRoundTrip,
                         ::testing::Values(std::pair{0.0, 0.0}, std::pair{30.0, 0.0}, std::pair{200.0, 45.0},
                                           std::pair{359.0, 60.0}));

TEST(MapCameraLimits, BringsEveryValueWithinTheLimits) {
    const ui::MapCameraLimits limits{.minimumDistance = 150, .maximumDistance = 20'000'000, .maximumPitch = 50};
    struct Case {
        MapCamera in;
        MapCamera out;
    };
    // Covers out-of-range and non-finite input. Headings wrap (−30 becomes 330, 720 becomes 0)
    // while pitch and latitude are clamped. A NaN distance becomes the maximum, and a NaN latitude
    // or pitch or an infinite heading becomes 0. Longitude 180 comes back as −180, so each
    // meridian has one spelling.
    const Case cases[] = {
        {{{0, 0}, 10, 0, 0}, {{0, 0}, 150, 0, 0}},
        {{{0, 0}, 1e9, -30, 80}, {{0, 0}, 20'000'000, 330, 50}},
        {{{89, 190}, NAN, 720, -5}, {{ui::WebMercator::maximumLatitude, -170}, 20'000'000, 0, 0}},
        {{{NAN, -180}, 500, INFINITY, NAN}, {{0, -180}, 500, 0, 0}},
        {{{-10, 180}, 500, 359.5, 10}, {{-10, -180}, 500, 359.5, 10}},
    };
    for (const Case& c : cases) {
        const MapCamera out = limits.clamped(c.in);
        EXPECT_NEAR(out.distance, c.out.distance, 1e-9);
        EXPECT_NEAR(out.heading, c.out.heading, 1e-9);
        EXPECT_NEAR(out.pitch, c.out.pitch, 1e-9);
        EXPECT_NEAR(out.centerCoordinate.latitude, c.out.centerCoordinate.latitude, 1e-9);
        EXPECT_NEAR(out.centerCoordinate.longitude, c.out.centerCoordinate.longitude, 1e-9);
    }
}

TEST(CameraMoves, PanKeepsTheGroundUnderThePointer) {
    const ui::Size size{800, 600};
    const MapCamera camera{{40, -3}, 200000, 25, 30};
    // The pointer goes from (300, 200) to (420, 260); the ground first under it must end up at the
    // second position. Heading and pitch are both non-zero, so adding the plain offset to the
    // centre would not pass.
    const MapCamera moved = ui::detail::panned(camera, size, {300, 200}, {420, 260});
    const auto before = ui::MapViewport(camera, size).unproject({300, 200});
    const auto after = ui::MapViewport(moved, size).unproject({420, 260});
    ASSERT_TRUE(before && after);
    expectNear(*before, *after, 1e-9);
    // The scale stays; the distance follows the latitude.
    EXPECT_NEAR(ui::MapViewport(moved, size).scale(), ui::MapViewport(camera, size).scale(), 1e-6);
    EXPECT_EQ(moved.heading, camera.heading);
}

TEST(CameraMoves, ZoomKeepsTheGroundUnderTheAnchor) {
    const ui::Size size{800, 600};
    const MapCamera camera{{0, 0}, 400000, 40, 0};
    // A factor of 2 means twice as close: 400000 becomes 200000. The anchor sits off the centre,
    // so the centre has to move to keep it in place.
    const MapCamera closer = ui::detail::zoomed(camera, size, 2, Point{600, 150});
    EXPECT_NEAR(closer.distance, 200000, 1e-6);
    const auto before = ui::MapViewport(camera, size).unproject({600, 150});
    const auto after = ui::MapViewport(closer, size).unproject({600, 150});
    expectNear(*before, *after, 1e-9);
    // Without an anchor the centre must stay exactly as it was.
    EXPECT_EQ(ui::detail::zoomed(camera, size, 0.5).centerCoordinate, camera.centerCoordinate);
}

TEST(CameraMoves, InterpolationTakesTheShortWayRound) {
    const MapCamera from{{0, 170}, 1000, 350, 0};
    const MapCamera to{{0, -170}, 4000, 10, 40};
    const MapCamera half = ui::detail::interpolated(from, to, 0.5);
    // From 170 to −170 the short way is 20° across the antimeridian, with its middle at 180.
    // Either sign names that meridian, hence the absolute value.
    EXPECT_NEAR(std::abs(half.centerCoordinate.longitude), 180, 1e-9);
    // Distance moves by ratio, not difference: halfway from 1000 to 4000 is √(1000 × 4000) = 2000,
    // where a linear blend would give 2500.
    EXPECT_NEAR(half.distance, 2000, 1e-9);
    // 350 to 10 passes through north; the remainder accepts both 0 and 360.
    EXPECT_NEAR(std::fmod(half.heading + 360, 360), 0, 1e-9);
    EXPECT_NEAR(half.pitch, 20, 1e-9);
    // The last step has to be exactly the target, with no rounding left over.
    EXPECT_EQ(ui::detail::interpolated(from, to, 1), to);
}

TEST(ConvexClip, CutsRingsAndLinesToTheQuadrilateral) {
    const ui::detail::ConvexClip clip({Point{0, 0}, Point{10, 0}, Point{10, 10}, Point{0, 10}});
    std::vector<Point> out, scratch;
    // Only the 5 × 5 corner of this square overlaps the clip, hence the area of 25.
    clip.clipRing({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, out, scratch);
    double area = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Point a = out[i], b = out[(i + 1) % out.size()];
        // Shoelace sum: its sign depends on the direction of the ring, so the check takes the
        // absolute value. It does not depend on which vertex comes first.
        area += a.x * b.y - b.x * a.y;
    }
    EXPECT_NEAR(std::abs(area) / 2, 25, 1e-9);
    // Reuses `out` with the previous result still in it, so an empty result also shows that
    // clipRing() clears it.
    clip.clipRing({{20, 20}, {30, 20}, {30, 30}}, out, scratch);
    EXPECT_TRUE(out.empty());

    // A line leaving and re-entering comes out as two pieces.
    std::vector<std::vector<Point>> pieces;
    clip.clipLine({{-5, 5}, {5, 5}, {5, 15}, {8, 15}, {8, 5}, {15, 5}}, pieces);
    ASSERT_EQ(pieces.size(), 2u);
    expectNear(pieces[0].front(), {0, 5}, 1e-9);
    expectNear(pieces[0].back(), {5, 10}, 1e-9);
    expectNear(pieces[1].front(), {8, 10}, 1e-9);
    expectNear(pieces[1].back(), {10, 5}, 1e-9);
}

TEST(Simplify, DropsPointsCloserThanTheToleranceAndKeepsCorners) {
    // A square with a slightly bumpy bottom edge, its first point repeated at the end.
    const std::vector<float> ring{0, 0, 1, 0.001f, 2, -0.001f, 3, 0, 3, 3, 0, 3, 0, 0};
    std::vector<float> out;
    // The split falls on (3, 3), farthest from the start. The bumps of 0.001 are below the
    // tolerance and vanish, while (3, 0) and (0, 3) lie about 2.1 from the diagonal and stay.
    ui::detail::simplify(ring.data(), ring.size() / 2, 0.01, true, out);
    const std::vector<float> corners{0, 0, 3, 0, 3, 3, 0, 3, 0, 0};
    EXPECT_EQ(out, corners);
    // simplify() appends, so the earlier result has to go first.
    out.clear();
    ui::detail::simplify(ring.data(), ring.size() / 2, 0.0001, true, out);
    // Kept points are copied, not computed, so exact comparison of floats works.
    EXPECT_EQ(out, ring);
}

}  // namespace
