#pragma once

// The five data components on one sheet, for screenshots: charts of every mark kind (with a
// legend and a selection), metric cards in their states, a sorted table with a selection, a
// data grid with selected cells and a timeline.

#include "Platform/UI/View.h"

namespace data_sheet {

inline constexpr ui::Size sheetSize{1180, 1120};
ui::View sheet();

}  // namespace data_sheet
