/*
 * Draws three kinds of sample picture at fixed sizes and checks their geometry and colours in the
 * display list. A picture is hosted through one helper that makes window and frame the same size,
 * so a fraction in the drawing turns into points by a single multiplication. Fills and strokes are
 * then picked out by colour or by paint order, and their bounding boxes are compared with worked
 * positions. The tests therefore depend on the order in which shapes are painted as well as on
 * where they lie.
 */
#include <gtest/gtest.h>

#include "PelyxStudioKit/Descriptors/Scaffolding/ListingArtwork.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewArtwork.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/SampleMap.h"
#include "support/DescriptorTestSupport.h"

using descriptor_test::roleHex;

namespace sample_drawings_tests {

namespace {

// Takes a colour as 0xRRGGBB and returns it in the notation of the display list, with full
// opacity. For 0x34454E the shifts give 0x34, 0x45 and 0x4E, that is 52, 69 and 78, each divided
// by 255.
std::string hexOf(std::uint32_t rgb) {
    return ui::ResolvedColor{static_cast<float>(((rgb >> 16) & 0xFF) / 255.0),
                             static_cast<float>(((rgb >> 8) & 0xFF) / 255.0), static_cast<float>((rgb & 0xFF) / 255.0),
                             1}
        .hex();
}

// Frame and window share one size, so the picture is neither centred in spare room nor cut off,
// and its coordinates start at 0.
std::unique_ptr<ui::TestHost> drawn(const ui::View& view, ui::Size size, bool isDark = false) {
    return descriptor_test::host(view.frame(size.width, size.height), {.size = size, .isDark = isDark});
}

// --- Preview artwork --------------------------------------------------------------------------

TEST(PreviewArtworkTests, SeedPicksTheColoursByRotationAndTheSunSideByParity) {
    struct Case {
        int seed;
        PelyxColorToken sun;
        PelyxColorToken ground;
        double sunCentre;  // fraction of the width
        double blockLeft;  // fraction of the width
        double horizon;    // fraction of the height
    };
    using enum PelyxColorToken;
    // The colours repeat after three seeds, and the ground takes the colour that the next seed
    // gives to the sun. Seed 3 has the colours and horizon of seed 0 but is odd, so it proves that
    // the side depends on parity and not on the rotation: the sun moves from 0.7 to 0.26 and the
    // block from 0.16 to 0.58.
    for (const Case& c : {Case{0, accent, secondary, 0.7, 0.16, 0.58}, Case{1, secondary, primary, 0.26, 0.58, 0.64},
                          Case{2, primary, accent, 0.7, 0.16, 0.70}, Case{3, accent, secondary, 0.26, 0.58, 0.58}}) {
        auto shown = drawn(PreviewArtwork{.seed = c.seed}, {200, 100});
        const ui::DisplayList& list = shown->displayList();
        const auto sun = descriptor_test::fillsOf(list, roleHex(c.sun));
        // front() and back() need at least one fill, so a colour that is absent ends the test
        // here.
        ASSERT_FALSE(sun.empty()) << c.seed;
        // The sun is the circle of diameter 2 × 0.24 × 100, half a radius above the horizon.
        const ui::Rect circle = sun.front()->path.boundingRect();
        // For seed 0 in 200 by 100 points the circle is 48 wide, its centre lies at x = 140, and
        // its y is 58 − 12 = 46.
        EXPECT_NEAR(circle.width(), 48, 0.01) << c.seed;
        EXPECT_NEAR(circle.minX() + 24, c.sunCentre * 200, 0.01) << c.seed;
        EXPECT_NEAR(circle.minY() + 24, c.horizon * 100 - 12, 0.01) << c.seed;

        const auto ground = descriptor_test::fillsOf(list, roleHex(c.ground));
        ASSERT_FALSE(ground.empty()) << c.seed;
        // The last fill in the ground colour is the one measured; its top edge has to lie on the
        // horizon, for seed 1 at 64.
        EXPECT_NEAR(ground.back()->path.boundingRect().minY(), c.horizon * 100, 0.01) << c.seed;

        const auto block = descriptor_test::fillsOf(list, roleHex(textPrimary, false, 0.86));
        ASSERT_EQ(block.size(), 1U) << c.seed;
        EXPECT_NEAR(block.front()->path.boundingRect().minX(), c.blockLeft * 200, 0.01) << c.seed;
    }
}

TEST(PreviewArtworkTests, StripesRunEverySevenPointsAndAShallowGroundHasNone) {
    auto tall = drawn(PreviewArtwork{.seed = 0}, {100, 100});
    const auto stripes = descriptor_test::strokes(tall->displayList());
    // All lines belong to one stroked path, so the top and bottom of its bounding box are the
    // first and the last line.
    ASSERT_EQ(stripes.size(), 1U);
    // Horizon at 58: lines at 65, 72, 79, 86, 93 (100 is not below the bottom).
    EXPECT_NEAR(stripes.front()->path.boundingRect().minY(), 65, 0.01);
    EXPECT_NEAR(stripes.front()->path.boundingRect().maxY(), 93, 0.01);
    EXPECT_EQ(stripes.front()->paint.color.hex(), roleHex(PelyxColorToken::surface, false, 0.35));

    // Horizon at 9.28 of 16: a ground band of 6.72 points.
    auto shallow = drawn(PreviewArtwork{.seed = 0}, {100, 16});
    // The first line would lie at 9.28 + 7 = 16.28, already below the bottom edge at 16, so no
    // stroke is left to draw.
    EXPECT_TRUE(descriptor_test::strokes(shallow->displayList()).empty());
}

// --- Sample map -------------------------------------------------------------------------------

TEST(SampleMapTests, RoadsFollowTheColourSchemeAndTheRouteKeepsThePrimaryColour) {
    for (const bool isDark : {false, true}) {
        auto shown = drawn(SampleMap{.showsRoute = true}, {300, 200}, isDark);
        const auto roads = descriptor_test::strokes(shown->displayList());
        // The strokes are read by paint order: two widths of road first, then the route on top of
        // them. The count has to be right before they are indexed.
        ASSERT_EQ(roads.size(), 3U);
        const std::string roadColor = isDark ? ui::ResolvedColor{0.24F, 0.26F, 0.29F, 1}.hex() : "#FFFFFFFF";
        EXPECT_EQ(roads[0]->paint.color.hex(), roadColor);
        EXPECT_EQ(roads[0]->style.lineWidth, 9);
        EXPECT_EQ(roads[1]->paint.color.hex(), roadColor);
        EXPECT_EQ(roads[1]->style.lineWidth, 4);
        EXPECT_EQ(roads[2]->paint.color.hex(), roleHex(PelyxColorToken::primary, isDark));
        EXPECT_EQ(roads[2]->style.lineWidth, 4.5);
        EXPECT_EQ(roads[2]->style.lineJoin, ui::LineJoin::round);
        // Two markers: a road-coloured disc of 14 under a route-coloured disc of 9.
        const auto markers = descriptor_test::fillsOf(shown->displayList(), roleHex(PelyxColorToken::primary, isDark));
        // Only the inner discs carry the route's colour; the discs beneath them have the road's
        // colour and are not in this list.
        ASSERT_EQ(markers.size(), 2U);
        EXPECT_NEAR(markers[0]->path.boundingRect().width(), 9, 0.01);
        // Half of the 9 points is added to get the centre, which has to lie at 0.47 × 300 = 141.
        EXPECT_NEAR(markers[1]->path.boundingRect().minX() + 4.5, 0.47 * 300, 0.01);
    }
}

TEST(SampleMapTests, WithoutRouteNothingIsDrawnInTheRouteColourAndTheParkStaysLeft) {
    auto shown = drawn(SampleMap{.showsRoute = false}, {300, 200});
    // The check covers the whole drawing, so leaving out the route has to remove its markers as
    // well as its line.
    EXPECT_FALSE(descriptor_test::paints(shown->displayList(), roleHex(PelyxColorToken::primary)));
    const auto park = descriptor_test::fillsOf(shown->displayList(), ui::ResolvedColor{0.80F, 0.89F, 0.76F, 1}.hex());
    ASSERT_EQ(park.size(), 1U);
    // The park's right edge lies at 0.42 × 300 = 126, while the water below reaches the top and
    // right edges of the map.
    EXPECT_NEAR(park.front()->path.boundingRect().maxX(), 0.42 * 300, 0.01);
    const auto water = descriptor_test::fillsOf(shown->displayList(), ui::ResolvedColor{0.70F, 0.83F, 0.89F, 1}.hex());
    ASSERT_EQ(water.size(), 1U);
    EXPECT_NEAR(water.front()->path.boundingRect().minY(), 0, 0.01);
    EXPECT_NEAR(water.front()->path.boundingRect().maxX(), 300, 0.01);
}

// Positions scale with the map, but these sizes are in points: at 20 by 20 the disc is still 14
// wide and the wide road still 9, as on the map of 300 by 200.
TEST(SampleMapTests, ATinyMapKeepsItsStrokeWidthsAndMarkerSizes) {
    auto shown = drawn(SampleMap{.showsRoute = true}, {20, 20});
    const auto markers = descriptor_test::fillsOf(shown->displayList(), "#FFFFFFFF");
    // White is the light road colour, so the discs under the markers are found by it. Other white
    // fills may precede them, hence a lower bound and a look at the last one.
    ASSERT_GE(markers.size(), 2U);
    EXPECT_NEAR(markers.back()->path.boundingRect().width(), 14, 0.01);
    EXPECT_EQ(descriptor_test::strokes(shown->displayList()).front()->style.lineWidth, 9);
}

// --- Listing artwork --------------------------------------------------------------------------

TEST(ListingArtworkTests, RawValuesNameTheSixSubjectsInOrder) {
    using Subject = ListingArtwork::Subject;
    const std::vector<Subject> expected{Subject::facade,   Subject::coast, Subject::hills,
                                        Subject::interior, Subject::tower, Subject::courtyard};
    for (int raw = 0; raw < 6; ++raw)
        EXPECT_EQ(ListingArtwork::fromRawValue(raw), expected[static_cast<std::size_t>(raw)]);
    // Numbers just outside 0 to 5 on either side give no subject instead of being wrapped or
    // clamped.
    EXPECT_FALSE(ListingArtwork::fromRawValue(6).has_value());
    EXPECT_FALSE(ListingArtwork::fromRawValue(-1).has_value());
    EXPECT_EQ(ListingArtwork::rawValue(Subject::courtyard), 5);
}

TEST(ListingArtworkTests, WindowGridsHaveTheirColumnsAndRows) {
    using Subject = ListingArtwork::Subject;
    struct Case {
        Subject subject;
        std::uint32_t color;
        std::size_t windows;
        // A window is inset by 0.22 of its cell. The facade's cells are 42 / 4 = 10.5 wide, so the
        // first window starts at 12 + 2.31 = 14.31; the courtyard's are 14.4 wide, which gives
        // 17.168.
        double firstLeft;  // the first window's left edge in a 100-point square
    };
    // Facade: 4 by 3 in (12, 30, 42, 56); tower: 3 by 6 lit; courtyard: 5 by 2.
    for (const Case& c : {Case{Subject::facade, 0x34454E, 12, 12 + 0.22 * 10.5},
                          Case{Subject::tower, 0xE9C46A, 18, 38 + 0.22 * 20.0 / 3},
                          Case{Subject::courtyard, 0xF3EDE2, 10, 14 + 0.22 * 14.4}}) {
        auto shown = drawn(ListingArtwork{.subject = c.subject}, {100, 100});
        const auto windows = descriptor_test::fillsOf(shown->displayList(), hexOf(c.color));
        // The expected counts are columns times rows: 4 × 3, 3 × 6 and 5 × 2. Any other fill in
        // the window colour would break them.
        ASSERT_EQ(windows.size(), c.windows) << ListingArtwork::rawValue(c.subject);
        EXPECT_NEAR(windows.front()->path.boundingRect().minX(), c.firstLeft, 1e-9);
    }
}

TEST(ListingArtworkTests, SubjectsDifferAndEachScalesPerAxisInEitherAppearance) {
    std::vector<std::string> pictures;
    for (const ListingArtwork::Subject subject : ListingArtwork::allSubjects) {
        auto light = drawn(ListingArtwork{.subject = subject}, {100, 100});
        auto dark = drawn(ListingArtwork{.subject = subject}, {100, 100}, true);
        // The dumps have to match completely, so these pictures keep their own colours and take
        // nothing from the appearance.
        EXPECT_EQ(light->displayList().dump(), dark->displayList().dump());
        pictures.push_back(light->displayList().dump());

        // Twice as wide: x positions double, heights and circle radii stay.
        auto wide = drawn(ListingArtwork{.subject = subject}, {200, 100});
        const auto narrowFills = descriptor_test::fills(light->displayList());
        const auto wideFills = descriptor_test::fills(wide->displayList());
        ASSERT_EQ(narrowFills.size(), wideFills.size());
        // Fills are paired by index, which works because both drawings paint the same shapes in
        // the same order. The first fill is left out of the comparison.
        for (std::size_t index = 1; index < narrowFills.size(); ++index) {
            const ui::Rect narrow = narrowFills[index]->path.boundingRect();
            const ui::Rect stretched = wideFills[index]->path.boundingRect();
            EXPECT_NEAR(stretched.height(), narrow.height(), 1e-9);
            // A circle's centre moves with the width but its radius does not, so its left edge
            // does not double. With centre 30 and radius 5 the edge goes from 25 to 55, not to 50;
            // the unchanged width is checked instead.
            if (narrowFills[index]->path.primitive() != ui::Path::Primitive::ellipse)
                EXPECT_NEAR(stretched.minX(), 2 * narrow.minX(), 1e-9);
            else
                EXPECT_NEAR(stretched.width(), narrow.width(), 1e-9);
        }
    }
    // Starting b after a compares each of the 15 pairs once and never a picture with itself.
    for (std::size_t a = 0; a < pictures.size(); ++a) {
        for (std::size_t b = a + 1; b < pictures.size(); ++b) EXPECT_NE(pictures[a], pictures[b]) << a << " " << b;
    }
}

}  // namespace

}  // namespace sample_drawings_tests
