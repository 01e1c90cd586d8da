#pragma once

// The studio's card background: the control background colour in a continuous rounded
// rectangle, with a hairline border (primary at 8 % opacity) drawn inside the edge so it does
// not grow the card. Every studio card uses a radius of 20 points.
//
//   content.padding(18).modifier(studioCard(20))

#include "Platform/UI/Component.h"

struct StudioCardModifier : ui::ViewModifier<StudioCardModifier> {
    double cornerRadius = 20;

    ui::View body(ui::Context& cx, ui::View content) const;
};

StudioCardModifier studioCard(double cornerRadius);
