#pragma once

#include "DODivadEffects/PelyxSurfaceStyle.h"
#include "DODivadTokens/PelyxSpacing.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Shape.h"

// Content padded by a step of the theme's (density-scaled) spacing and put on a surface
// (PelyxSurfaceModifier) in a shape; without a shape, a continuous rounded rectangle of a
// fixed 22-point radius.
//
//   PelyxSurface(PelyxSurfaceStyle::standard(), PelyxSpacingStep::md, ui::Text("Layers"))
struct PelyxSurface : ui::Component<PelyxSurface> {
    PelyxSurfaceStyle style;
    ui::Shape shape;
    PelyxSpacingStep padding;
    ui::View content;

    PelyxSurface(PelyxSurfaceStyle style, ui::Shape shape, PelyxSpacingStep padding, ui::View content);
    PelyxSurface(PelyxSurfaceStyle style, PelyxSpacingStep padding, ui::View content);

    ui::View body(ui::Context& cx) const;
};
