#include "ComponentSheet.h"
#include "ComponentTestSupport.h"

#include "Platform/Render/Capture.h"

#include <gtest/gtest.h>

#include <filesystem>

// The sheet of all buttons, containers and feedback components through the Qt renderer, left
// for a person (and CI) to look at as <build folder>/screenshots/components-light.png,
// components-dark.png and components-opaque.png (the kit's Reduce Transparency override).

namespace {

struct Shot {
    const char* name;
    component_test::Conditions conditions;
};

class ComponentSheetScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(ComponentSheetScreenshot, IsDrawnForAPersonToJudge)
{
    const Shot& shot = GetParam();
    const component_test::Conditions conditions = shot.conditions;
    const std::filesystem::path folder = std::filesystem::path(PELYX_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (std::string(shot.name) + ".png")).string();

    ui::TestHost host(component_test::placed(component_sheet::componentSheet(), conditions),
                      render::withQtText({.size = component_sheet::sheetSize, .environment = [conditions](ui::EnvironmentValues& environment) {
                                              environment.set<ui::ColorSchemeKey>(conditions.colorScheme);
                                          }}));
    ASSERT_TRUE(render::capture(host, path).ok()) << path;
    EXPECT_GT(std::filesystem::file_size(path), 10'000u) << "a sheet of components is not a blank picture";
    EXPECT_EQ(host.displayList().all<ui::display::GlassRegion>().empty(), conditions.reduceTransparency.value_or(false));
}

INSTANTIATE_TEST_SUITE_P(Schemes, ComponentSheetScreenshot,
                         ::testing::Values(Shot{"components-light", {}},
                                           Shot{"components-dark", {.colorScheme = ui::ColorScheme::dark}},
                                           Shot{"components-opaque", {.reduceTransparency = true}}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
