#include "AISheet.h"
#include "DODivadTesting/KitTestHost.h"

#include "Platform/Render/Testing/HostCapture.h"
#include "tests/support/BuildFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

// The sheet of the AI components through the Qt renderer, left for a person (and CI) to look
// at under <build folder>/screenshots/ai/: light, dark, opaque (the kit's Reduce Transparency
// override), right-to-left and the largest text size.

namespace {

struct Shot {
    const char* name;
    kit_test::Conditions conditions;
    // The largest text needs a taller window to show every component at its natural height.
    double height = ai_sheet::sheetSize.height;
};

class AISheetScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(AISheetScreenshot, IsDrawnForAPersonToJudge) {
    const Shot& shot = GetParam();
    kit_test::Conditions conditions = shot.conditions;
    conditions.windowSize = ui::Size{ai_sheet::sheetSize.width, shot.height};
    const std::string path = render::screenshotPath("ai", shot.name, build::binaryFolder());
    ui::TestHost host(kit_test::placed(ai_sheet::aiSheet(), conditions),
                      render::withQtText(kit_test::options(conditions)));
    ASSERT_TRUE(render::capture(host, path).ok()) << path;
    EXPECT_GT(std::filesystem::file_size(path), 10'000u) << "a sheet of components is not a blank picture";
    // The prompt bars are the sheet's only glass; everything else is opaque by design.
    EXPECT_EQ(host.displayList().all<ui::display::GlassRegion>().empty(),
              conditions.reduceTransparency.value_or(false));
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, AISheetScreenshot,
    ::testing::Values(Shot{"ai-light", {}}, Shot{"ai-dark", {.colorScheme = ui::ColorScheme::dark}},
                      Shot{"ai-opaque", {.reduceTransparency = true}},
                      Shot{"ai-rtl", {.layoutDirection = ui::LayoutDirection::rightToLeft}},
                      Shot{"ai-largest-text", {.textSize = ui::DynamicTypeSize::accessibility5}, 2000}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

}  // namespace
