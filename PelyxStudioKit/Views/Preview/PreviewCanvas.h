#pragma once

// The framed stage every live preview stands on: a backdrop behind the content (the content
// padded 24 points and centred in a frame as wide as offered and at least `minHeight` high),
// the given theme on both, and the simulated conditions of the configuration (appearance, text
// size, layout direction, Reduce Transparency and Reduce Motion) applied to them only. The
// window around it keeps its own settings: the rounded frame's border (radius 26) and the
// "Simulated settings" note under it, shown while something is simulated, follow the window.
// For accessibility the frame is one element labelled "Preview" that contains the content.
//
//   PreviewCanvas{.configuration = model->preview(), .theme = model->resolvedTheme(),
//                 .minHeight = 380, .prefersStage = true, .content = componentPreview(descriptor, values)}
//
// The theme passed in already carries the simulated density (StudioModel::resolvedTheme).

#include "DODivadThemes/PelyxTheme.h"
#include "PelyxStudioKit/Preview/PreviewConfiguration.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

struct PreviewCanvas : ui::Component<PreviewCanvas> {
    PreviewConfiguration configuration;
    PelyxTheme theme;
    double minHeight = 380;  // points
    // Whether an automatic backdrop becomes the colour stage rather than the theme background.
    bool prefersStage = false;
    ui::View content;

    static constexpr double contentPadding = 24;  // points, on every side

    ui::View body(ui::Context& cx) const;
};

// Writes the simulated colour scheme, text size, layout direction (left to right unless right
// to left is simulated) and the kit's accessibility overrides (on when simulated, else the
// system's setting) into the environment of what it modifies; what it does not simulate stays
// as the window has it.
struct PreviewEnvironment : ui::ViewModifier<PreviewEnvironment> {
    PreviewConfiguration configuration;

    ui::View body(ui::Context& cx, ui::View content) const;
};
