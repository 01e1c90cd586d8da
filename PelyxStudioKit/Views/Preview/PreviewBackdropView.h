#pragma once

// What a preview is drawn on: the theme's background colour, pure white or black, or one of three
// drawings: the colour stage (blocks of six theme colours, so glass has something to blur), a
// drawn landscape in fixed colours, and a 22-point checkerboard. The theme is the environment's,
// resolved for its colour scheme and contrast. Fills whatever space it is offered; the drawings
// are hidden from accessibility and redraw for every size.
//
//   PreviewBackdropView{.backdrop = configuration.resolvedBackdrop(descriptor.prefersStage())}

#include "PelyxStudioKit/Preview/PreviewBackdrop.h"
#include "Platform/UI/Component.h"

struct PreviewBackdropView : ui::Component<PreviewBackdropView> {
    // `automatic` draws the theme background (a canvas resolves it before passing it on).
    PreviewBackdrop backdrop = PreviewBackdrop::automatic;

    ui::View body(ui::Context& cx) const;

    bool operator==(const PreviewBackdropView&) const = default;
};
