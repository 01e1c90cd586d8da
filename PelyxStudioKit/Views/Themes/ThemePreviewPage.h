#pragma once

// The Themes section's work area: the theme sample drawn with the window's preview theme under
// the preview conditions, on a canvas at least 420 points high, with the hint that choosing a
// theme applies it to every preview and that a theme is edited through a duplicate. Titled
// with the preview theme's name; at most 900 points wide, centred.
//
//   ui::NavigationStack(ThemePreviewPage{.model = model})

#include <memory>

#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Component.h"

struct ThemePreviewPage : ui::Component<ThemePreviewPage> {
    static constexpr double canvasMinimumHeight = 420;  // points
    static constexpr double maximumWidth = 900;         // points

    std::shared_ptr<StudioModel> model;

    ui::View body(ui::Context& cx) const;
};
