#pragma once

// The columns of the families' sheets (screenshot tests and the benchmarks drawing the same
// sheets): apart from the screenshot helper, as a benchmark links no test framework.

#include <string>
#include <vector>

#include "Platform/UI/View.h"

namespace kit_test {

// A column of a sheet: `title` as its heading (bold white text over a soft shadow, legible on the
// sheet's colourful backdrop) above `items`, leading-aligned, `spacing` points apart, `width`
// points wide.
ui::View sheetColumn(std::string title, std::vector<ui::View> items, double width, double spacing);

}  // namespace kit_test
