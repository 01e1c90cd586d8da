#include "DODivadTesting/KitTestHost.h"
#include "FormsSheet.h"
#include "FormsTestSupport.h"

#include "Platform/Render/Testing/HostCapture.h"
#include "tests/support/BuildFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

// The sheet of every form and selection control through the Qt renderer, left for a person
// (and CI) to look at under <build folder>/screenshots/forms/: light, dark, opaque (the kit's
// Reduce Transparency override), right-to-left and the largest text size.

namespace {

struct Shot {
    const char* name;
    kit_test::Conditions conditions;
};

class FormsSheetScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(FormsSheetScreenshot, IsDrawnForAPersonToJudge) {
    const Shot& shot = GetParam();
    kit_test::Conditions conditions = shot.conditions;
    conditions.windowSize = forms_sheet::sheetSize;
    const std::string path = render::screenshotPath("forms", shot.name, build::binaryFolder());
    ui::TestHost host(kit_test::placed(forms_sheet::formsSheet(), conditions),
                      render::withQtText(kit_test::options(conditions)));
    ASSERT_TRUE(render::capture(host, path).ok()) << path;
    EXPECT_GT(std::filesystem::file_size(path), 10'000u) << "a sheet of controls is not a blank picture";
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, FormsSheetScreenshot,
    ::testing::Values(Shot{"forms-light", {}}, Shot{"forms-dark", {.colorScheme = ui::ColorScheme::dark}},
                      Shot{"forms-opaque", {.reduceTransparency = true}},
                      Shot{"forms-rtl", {.layoutDirection = ui::LayoutDirection::rightToLeft}},
                      Shot{"forms-largest-text", {.textSize = ui::DynamicTypeSize::accessibility5}}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

}  // namespace
