#pragma once

// The sheet preview: a listings screen in a 480-point scene with a drawn, always-visible sheet
// of filters that shows the configuration (height by detents, drag indicator, title bar and
// close glyph), and the kit's real sheet, opened by "Filters" or the drawn sheet's apply
// button. The filter values are the preview's own and shared by both sheets.

#include <string>

#include "DODivadComponents/PelyxSheetConfiguration.h"
#include "Platform/UI/View.h"

// The fraction of the scene's height the drawn sheet takes: 0.6 with a medium detent, else 0.5
// with a fraction detent (whatever the fraction), else 0.78.
double drawnSheetFraction(const PelyxSheetConfiguration& configuration);

// An empty title shows none.
ui::View sheetPreview(const std::string& title, const PelyxSheetConfiguration& configuration);
