#include <gtest/gtest.h>

#include "AISheet.h"
#include "DODivadTesting/SheetScreenshot.h"

// The sheet of the AI components through the Qt renderer, left for a person (and CI) to look
// at under <build folder>/screenshots/ai/: light, dark, opaque (the kit's Reduce Transparency
// override), right-to-left and the largest text size.

namespace {

class AISheetScreenshot : public ::testing::TestWithParam<kit_test::SheetShot> {};

TEST_P(AISheetScreenshot, IsDrawnForAPersonToJudge) {
    const kit_test::SheetShot& shot = GetParam();
    // The largest text needs a taller window to show every component at its natural height.
    const bool isLargest = shot.conditions.textSize == ui::DynamicTypeSize::accessibility5;
    // The prompt bars are the sheet's only glass; everything else is opaque by design.
    kit_test::expectSheetDrawn(ai_sheet::aiSheet(), "ai", shot,
                               {ai_sheet::sheetSize.width, isLargest ? 2000 : ai_sheet::sheetSize.height});
}

INSTANTIATE_TEST_SUITE_P(Conditions, AISheetScreenshot, ::testing::ValuesIn(kit_test::sheetShots("ai")),
                         kit_test::shotName);

}  // namespace
