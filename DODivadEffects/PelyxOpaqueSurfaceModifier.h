#pragma once

#include "DODivadEffects/PelyxSurfaceElevation.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Shape.h"

// The kit's solid card look, for dense content that reads better without glass: the shape
// filled with the theme's surface colour, a faint white top highlight in dark appearance, a
// separator outline, a contact shadow and, when elevated, a lift shadow. Outlines take no
// pointer input.
//
//   outline (first that applies)   increased contrast 1.0 at 1.5 pt; elevated 0.7 at 0.5 pt;
//                                  dark 0.9 at 1 pt; light 0.75 at 1 pt (separator opacity)
//   contact shadow (black)         radius 1.5, y 1: elevated 0.35 dark / 0.07 light;
//                                  not elevated 0 dark / 0.045 light
//   lift shadow (black)            elevated: radius 18, y 8, 0.45 dark / 0.11 light; else none
//
//   content.modifier(pelyxOpaqueSurface(theme.shape(&PelyxRadii::large), PelyxSurfaceElevation::raised))
struct PelyxOpaqueSurfaceModifier : ui::ViewModifier<PelyxOpaqueSurfaceModifier> {
    ui::Shape shape;
    bool elevated = false;

    ui::View body(ui::Context& cx, ui::View content) const;
};

PelyxOpaqueSurfaceModifier pelyxOpaqueSurface(ui::Shape shape,
                                              PelyxSurfaceElevation elevation = PelyxSurfaceElevation::flat);
