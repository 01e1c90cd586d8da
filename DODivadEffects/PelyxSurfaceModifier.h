#pragma once

#include "DODivadEffects/PelyxSurfaceStyle.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Shape.h"

// Puts content on the kit's glass in a shape, or on an opaque themed surface when the
// effective Reduce Transparency (the kit's override, else the system setting) is on. The
// single place where that choice is made for floating chrome.
//
// Opaque form: the shape filled with the theme's surface colour (mixed 20 % toward the
// tint's colour in the perceptual space when the style's tint gives one) behind the content,
// and the shape's outline stroked over it with the separator colour at 1 point. The glass
// variant and the interactive flag play no part there.
//
//   content.modifier(pelyxSurface(PelyxSurfaceStyle::standard(), ui::Capsule()))
struct PelyxSurfaceModifier : ui::ViewModifier<PelyxSurfaceModifier> {
    PelyxSurfaceStyle style;
    ui::Shape shape;

    ui::View body(ui::Context& cx, ui::View content) const;
};

PelyxSurfaceModifier pelyxSurface(PelyxSurfaceStyle style, ui::Shape shape);
