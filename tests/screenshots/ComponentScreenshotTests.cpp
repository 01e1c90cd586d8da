/*
 * Renders one component sheet to a PNG per color scheme, the scheme arriving as the test parameter
 * and reaching the components through the capture's environment. Only the write and the file's
 * size are checked, not its pixels.
 */
#include "ComponentSheet.h"

#include "Platform/Render/Capture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The component sheet in light and dark, written for a person (and CI) to look at:
// <build folder>/screenshots/components-light.png and components-dark.png.
class ComponentScreenshotTests : public ::testing::TestWithParam<ui::ColorScheme> {};

TEST_P(ComponentScreenshotTests, SheetIsCaptured)
{
    const ui::ColorScheme scheme = GetParam();
    // The scheme is part of the file name, so the two runs do not overwrite each other.
    const std::string name = scheme == ui::ColorScheme::dark ? "components-dark" : "components-light";
    const std::filesystem::path folder = std::filesystem::path(PELYX_BINARY_DIR) / "screenshots";
    // An existing folder is not an error here, so each run can make this call.
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();

    auto written = render::capture(component_sheet::componentSheet(),
                                   {.size = component_sheet::sheetSize,
                                    .scale = 1,
                                    .environment = [scheme](ui::EnvironmentValues& environment) {
                                        environment.set<ui::ColorSchemeKey>(scheme);
                                    }},
                                   path);
    // Fatal, because file_size below throws if the file does not exist.
    ASSERT_TRUE(written.ok()) << path;
    EXPECT_GT(std::filesystem::file_size(path), 10'000u) << "a sheet of components is not a blank picture";
}

// The lambda replaces the numeric suffix, giving
// Schemes/ComponentScreenshotTests.SheetIsCaptured/dark instead of /1.
INSTANTIATE_TEST_SUITE_P(Schemes, ComponentScreenshotTests, ::testing::Values(ui::ColorScheme::light, ui::ColorScheme::dark),
                         [](const auto& info) { return info.param == ui::ColorScheme::dark ? "dark" : "light"; });

} // namespace
