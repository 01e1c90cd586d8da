#pragma once

#include "Platform/UI/Component.h"
#include "Platform/UI/Shape.h"

// The border of an input field, stroked inside its shape over the content: the destructive
// colour at 2 points in error, else the focus-ring colour at 2 points while focused, else
// the separator colour at 1 point (butt caps, miter joins, no dash).
//
//   field.modifier(pelyxFieldOutline(isFocused, hasError, theme.shape(&PelyxRadii::medium)))
struct PelyxFieldOutlineModifier : ui::ViewModifier<PelyxFieldOutlineModifier> {
    bool isFocused = false;
    bool hasError = false;
    ui::Shape shape;

    ui::View body(ui::Context& cx, ui::View content) const;
};

PelyxFieldOutlineModifier pelyxFieldOutline(bool isFocused, bool hasError, ui::Shape shape);
