#pragma once

// A themed card for sample scenes: the content padded by `padding` points on every edge,
// taking the full width offered with the content on the leading side, on the theme's surface
// colour in a continuous rounded rectangle of the theme's large radius, with a 0.75-point
// separator border. Elevated cards cast a soft black shadow 8 points down (stronger in dark
// appearance); flat ones cast none.

#include "Platform/UI/Component.h"

struct PreviewCard : ui::Component<PreviewCard> {
    double padding = 16;  // points
    bool elevated = false;
    ui::View content;

    ui::View body(ui::Context& cx) const;
};
