// The installed world through the Qt renderer, left for a person to judge under
// <build>/screenshots/maps/: the whole world, a continent and a city in light and dark, a
// turned and tilted view, and the water and message of a missing world.

#include <filesystem>

#include <gtest/gtest.h>

#include "Platform/Render/Capture.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Maps/MapView.h"
#include "Platform/UI/Maps/WorldMapData.h"
#include "tests/support/BuildFolders.h"

namespace {

struct Shot {
    const char* name;
    ui::MapCamera camera;
};

// The names keep their hyphens for the picture files; the test names drop them.
const Shot shots[] = {
    {"world", {{20, 10}, 40'000'000, 0, 0}},
    {"europe", {{50, 10}, 6'000'000, 0, 0}},
    {"paris", {{48.8566, 2.3522}, 120'000, 0, 0}},
    {"alps-turned-tilted", {{46.5, 9}, 900'000, 35, 50}},
};

// Runs once for each pair of a shot and a colour scheme, 4 * 2 = 8 pictures.
class WorldMapScreenshot : public ::testing::TestWithParam<std::tuple<Shot, ui::ColorScheme>> {};

// Checks only that a picture was written and is not nearly empty; whether the map looks right is
// left to the person. Without installed map data the test is skipped, not failed, and gives the
// loader's message.
TEST_P(WorldMapScreenshot, IsDrawnForAPersonToJudge) {
    if (!ui::WorldMapData::installed().ok()) GTEST_SKIP() << ui::WorldMapData::installed().error().message();
    const auto& [shot, scheme] = GetParam();
    // The scheme is part of the file name, as in "paris-dark", so that the two pictures of a shot
    // do not overwrite each other.
    const std::string name = std::string(shot.name) + (scheme == ui::ColorScheme::dark ? "-dark" : "-light");
    const std::string path = render::screenshotPath("maps", name, build::binaryFolder());
    const ui::View map = ui::MapView{
        .position = ui::Binding<ui::MapCameraPosition>::constant(ui::MapCameraPosition::fromCamera(shot.camera))};
    // This must stop the test on failure, because file_size below throws when the file does not
    // exist.
    ASSERT_TRUE(render::capture(
                    map,
                    {.size = {1240, 820},
                     .environment = [scheme = scheme](ui::EnvironmentValues& e) { e.set<ui::ColorSchemeKey>(scheme); }},
                    path)
                    .ok());
    EXPECT_GT(std::filesystem::file_size(path), 20'000u) << "a map is not a blank picture";
}

INSTANTIATE_TEST_SUITE_P(Views, WorldMapScreenshot,
                         ::testing::Combine(::testing::ValuesIn(shots),
                                            ::testing::Values(ui::ColorScheme::light, ui::ColorScheme::dark)),
                         [](const auto& info) {
                             // GoogleTest accepts no hyphens in parameter names, so
                             // "alps-turned-tilted" in dark becomes "alpsturnedtiltedDark".
                             std::string name = std::string(std::get<0>(info.param).name) +
                                                (std::get<1>(info.param) == ui::ColorScheme::dark ? "Dark" : "Light");
                             std::erase(name, '-');
                             return name;
                         });

// Needs no installed data and so is never skipped: the failed load is handed to the map through
// the environment, in place of the system's world. The lambda holds its own shared pointer to it.
TEST(WorldMapScreenshot, AMissingWorldIsWaterWithAMessage) {
    auto missing = std::make_shared<const ui::WorldMapLoad>(ui::WorldMapData::load("/nonexistent/naturalearth"));
    const std::string path = render::screenshotPath("maps", "missing-world", build::binaryFolder());
    ASSERT_TRUE(
        render::capture(ui::MapView{},
                        {.size = {620, 410},
                         .environment = [missing](ui::EnvironmentValues& e) { e.set<ui::WorldMapKey>(missing); }},
                        path)
            .ok());
}

}  // namespace
