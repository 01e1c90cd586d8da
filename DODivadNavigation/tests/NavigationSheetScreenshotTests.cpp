#include "DODivadTesting/KitTestHost.h"
#include "NavigationSheet.h"
#include "NavigationTestSupport.h"

#include "Platform/Render/Testing/HostCapture.h"
#include "tests/support/BuildFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

// The sheet of the navigation components through the Qt renderer, left for a person (and CI)
// to look at as <build folder>/screenshots/navigation/sheet-light.png, sheet-dark.png,
// sheet-opaque.png (the kit's Reduce Transparency override), sheet-rtl.png and
// sheet-largest-text.png.

namespace {

struct Shot {
    const char* name;
    kit_test::Conditions conditions;
};

class NavigationSheetScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(NavigationSheetScreenshot, IsDrawnForAPersonToJudge) {
    const Shot& shot = GetParam();
    kit_test::Conditions conditions = shot.conditions;
    conditions.windowSize = navigation_sheet::sheetSize;
    const std::string path = render::screenshotPath("navigation", shot.name, build::binaryFolder());
    ui::TestHost host(kit_test::placed(navigation_sheet::navigationSheet(), conditions),
                      render::withQtText(kit_test::options(conditions)));
    ASSERT_TRUE(render::capture(host, path).ok()) << path;
    EXPECT_GT(std::filesystem::file_size(path), 10'000u) << "a sheet of components is not a blank picture";
    EXPECT_EQ(host.displayList().all<ui::display::GlassRegion>().empty(),
              conditions.reduceTransparency.value_or(false));
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, NavigationSheetScreenshot,
    ::testing::Values(Shot{"sheet-light", {}}, Shot{"sheet-dark", {.colorScheme = ui::ColorScheme::dark}},
                      Shot{"sheet-opaque", {.reduceTransparency = true}},
                      Shot{"sheet-rtl", {.layoutDirection = ui::LayoutDirection::rightToLeft}},
                      Shot{"sheet-largest-text", {.textSize = ui::DynamicTypeSize::accessibility5}}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

}  // namespace
