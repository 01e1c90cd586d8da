#include <gtest/gtest.h>

#include "DODivadTesting/SheetScreenshot.h"
#include "NavigationSheet.h"

// The sheet of the navigation components through the Qt renderer, left for a person (and CI)
// to look at as <build folder>/screenshots/navigation/sheet-light.png, sheet-dark.png,
// sheet-opaque.png (the kit's Reduce Transparency override), sheet-rtl.png and
// sheet-largest-text.png.

namespace {

class NavigationSheetScreenshot : public ::testing::TestWithParam<kit_test::SheetShot> {};

TEST_P(NavigationSheetScreenshot, IsDrawnForAPersonToJudge) {
    kit_test::expectSheetDrawn(navigation_sheet::navigationSheet(), "navigation", GetParam(),
                               navigation_sheet::sheetSize);
}

INSTANTIATE_TEST_SUITE_P(Conditions, NavigationSheetScreenshot, ::testing::ValuesIn(kit_test::sheetShots("sheet")),
                         kit_test::shotName);

}  // namespace
