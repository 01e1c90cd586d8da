#pragma once

// The Themes section's screen: every theme the studio knows as cards in three titled grids,
// "Built-in", "My themes" (only while the library holds custom themes) and "Examples" (with a
// note that their colours are illustrations), under the notice of a damaged library when the
// store had to recover it. The toolbar imports a theme file ("import-theme") and creates a
// theme from the preview theme ("new-theme"); the cards choose the preview theme and open the
// theme editor in a sheet. An import ends with the alert "Themes": "Theme imported." (the
// imported theme becoming the preview theme) or what went wrong. Identified "themes".
//
//   ThemesView{.model = model}

#include <memory>
#include <vector>

#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/LazyGrid.h"

struct ThemesView : ui::Component<ThemesView> {
    static constexpr double gridSpacing = 14;  // points, between rows and between columns
    static constexpr double editorMinimumWidth = 760;
    // The editor's sheet keeps this width whatever the length of its texts (its footers wrap).
    static constexpr double editorIdealWidth = 820;

    std::shared_ptr<StudioModel> model;

    // As many columns of 158 to 280 points as the width holds.
    static std::vector<ui::GridItem> columns();

    ui::View body(ui::Context& cx) const;
};
