/*
 * Draws SampleArtwork scenes in a test host and checks the result: the filled paths in the display
 * list, the titles, the accessibility element and one picture written to disk. The geometry tests
 * go through outlines(), which makes a host, collects its fill paths in display-list order and
 * returns copies, so a test can pick a shape by its position. The size passed to outlines() is
 * both the picture's and the window's.
 */
#include "DODivadExamples/SampleArtwork.h"

#include <climits>
#include <filesystem>

#include <gtest/gtest.h>

#include "Platform/Render/Testing/HostCapture.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Testing/TestHost.h"
#include "tests/support/BuildFolders.h"

namespace {

// The filled outlines of a scene drawn at `size`.
std::vector<ui::Path> outlines(int index, ui::Size size) {
    ui::TestHost host(ui::View(SampleArtwork::image(index, size)), {.size = size});
    std::vector<ui::Path> paths;
    for (const auto* fill : host.displayList().all<ui::display::FillPath>()) paths.push_back(fill->path);
    return paths;
}

TEST(SampleArtwork, SelectsScenesByIndexModuloTwelve) {
    EXPECT_EQ(SampleArtwork::count, 12);
    EXPECT_EQ(SampleArtwork::title(0), "Courtyard walls and a pool");
    // Negative indexes count back from the end, so -1 and -13 both land on scene 11. INT_MAX % 12
    // is 7, and INT_MIN % 12 is -8, which adding 12 turns into scene 4.
    EXPECT_EQ(SampleArtwork::title(-1), "Facade in winter light");
    EXPECT_EQ(SampleArtwork::title(11), "Facade in winter light");
    EXPECT_EQ(SampleArtwork::title(12), SampleArtwork::title(0));
    EXPECT_EQ(SampleArtwork::title(-13), "Facade in winter light");
    EXPECT_EQ(SampleArtwork::title(INT_MAX), SampleArtwork::title(INT_MAX % 12));
    EXPECT_EQ(SampleArtwork::title(INT_MIN), SampleArtwork::title(12 + INT_MIN % 12));
}

TEST(SampleArtwork, PairsOfScenesShareTheirGeometry) {
    for (auto [a, b] : {std::pair{1, 8}, {0, 9}, {2, 10}, {4, 11}})
        EXPECT_EQ(outlines(a, {400, 300}), outlines(b, {400, 300})) << a << " and " << b;
    // Guards the comparisons above, which two empty lists would satisfy as well.
    EXPECT_NE(outlines(1, {400, 300}), outlines(2, {400, 300}));
}

TEST(SampleArtwork, KeepsCirclesRoundInAWidePicture) {
    // Scene 3's sun: centred at (0.7 W, 0.5 H), radius 0.16 of the shorter side.
    const auto paths = outlines(3, {800, 300});
    ASSERT_GE(paths.size(), 2u);
    // Here 0.7 × 800 = 560, 0.5 × 300 = 150 and 0.16 × 300 = 48; a radius taken from the width
    // would be 128.
    EXPECT_EQ(paths[1].boundingRect(), (ui::Rect{560 - 48, 150 - 48, 96, 96}));
}

TEST(SampleArtwork, DrawsArchesOfTheSceneSizeAndNothingAtZeroSize) {
    const auto paths = outlines(2, {800, 600});
    // After the four bands, the first arch: 176 points wide, 300 high, a half circle of 88.
    ASSERT_GE(paths.size(), 5u);
    EXPECT_EQ(paths[4].boundingRect().size, (ui::Size{176, 300}));
    EXPECT_TRUE(outlines(5, {0, 0}).empty());
}

TEST(SampleArtwork, IsOneImageLabelledWithItsTitle) {
    ui::TestHost host(SampleArtwork{.index = 6}, {.size = {200, 150}});
    const auto image = host.find(ui::byLabel("Staircase against a blue wall"));
    EXPECT_TRUE(image.traits().contains(ui::AccessibilityTraits::isImage));
}

TEST(SampleArtwork, DrawsEveryScene) {
    std::vector<ui::View> cells;
    for (int index = 0; index < SampleArtwork::count; ++index)
        cells.push_back(ui::View(SampleArtwork{.index = index}).frame(200, 150));
    // Four columns of 200 and three rows of 150 fill the 800 by 450 window exactly. The rows name
    // twelve cells by hand, so they must follow a change of count.
    ui::TestHost host(ui::VStack(0, {ui::HStack(0, {cells[0], cells[1], cells[2], cells[3]}),
                                     ui::HStack(0, {cells[4], cells[5], cells[6], cells[7]}),
                                     ui::HStack(0, {cells[8], cells[9], cells[10], cells[11]})}),
                      render::withQtText({.size = {800, 450}}));
    const std::string path = render::screenshotPath("examples", "sample-artwork", build::binaryFolder());
    ASSERT_TRUE(render::capture(host, path).ok());
    EXPECT_GT(std::filesystem::file_size(path), 20'000u);
}

}  // namespace
