#include <gtest/gtest.h>

#include "DODivadTesting/SheetScreenshot.h"
#include "FormsSheet.h"
#include "FormsTestSupport.h"

// The sheet of every form and selection control through the Qt renderer, left for a person
// (and CI) to look at under <build folder>/screenshots/forms/: light, dark, opaque (the kit's
// Reduce Transparency override), right-to-left and the largest text size.

namespace {

class FormsSheetScreenshot : public ::testing::TestWithParam<kit_test::SheetShot> {};

TEST_P(FormsSheetScreenshot, IsDrawnForAPersonToJudge) {
    kit_test::expectSheetDrawn(forms_sheet::formsSheet(), "forms", GetParam(), forms_sheet::sheetSize);
}

INSTANTIATE_TEST_SUITE_P(Conditions, FormsSheetScreenshot, ::testing::ValuesIn(kit_test::sheetShots("forms")),
                         kit_test::shotName);

}  // namespace
