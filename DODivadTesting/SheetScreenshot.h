#pragma once

// A family's sheet of components drawn through the Qt renderer in each appearance a person may
// run it in, left under <build folder>/screenshots/<area>/ for a person (and CI) to judge.
//
//   INSTANTIATE_TEST_SUITE_P(Appearances, FormsSheet,
//                            ::testing::ValuesIn(kit_test::sheetShots("forms")), kit_test::shotName);
//   TEST_P(FormsSheet, IsDrawnForAPersonToJudge) {
//       kit_test::expectSheetDrawn(forms_sheet::formsSheet(), "forms", GetParam(), forms_sheet::sheetSize);
//   }

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadTesting/KitTestHost.h"

namespace kit_test {

struct SheetShot {
    std::string name;
    Conditions conditions;
};

// Light, dark, opaque (the kit's Reduce Transparency override), right-to-left and the largest
// text, named "<prefix>-light", "<prefix>-dark" and so on.
std::vector<SheetShot> sheetShots(const std::string& prefix);

// A test name for `shot` (its name without dashes, as test names allow).
std::string shotName(const ::testing::TestParamInfo<SheetShot>& shot);

// Draws `sheet` in `shot`'s conditions in a window of `size` to
// <build folder>/screenshots/<area>/<shot name>.png, and expects a picture that is not blank
// and glass exactly when transparency is not reduced.
void expectSheetDrawn(ui::View sheet, const std::string& area, const SheetShot& shot, ui::Size size);

}  // namespace kit_test
