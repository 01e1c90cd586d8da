#pragma once

#include <memory>

#include "DODivadComponents/PelyxToastCenter.h"
#include "DODivadComponents/PelyxToastPlacement.h"
#include "Platform/UI/Component.h"

// Lays the visible toasts of one centre over a screen, centred along its top or bottom edge,
// oldest at the top for both placements, each with a close button and its action wired back
// to the centre. Toasts arrive and leave by sliding from the placement's edge while fading
// (only fading under Reduce Motion), animated with the theme's standard motion; a toast
// replaced under the same id changes without animation. The content can reach the centre
// through the environment (`cx.environment().object<PelyxToastCenter>()`).
//
//   screen.modifier(pelyxToastHost(toasts))
//   screen.modifier(pelyxToastHost(toasts, PelyxToastPlacement::top))
struct PelyxToastHostModifier : ui::ViewModifier<PelyxToastHostModifier> {
    std::shared_ptr<PelyxToastCenter> center;
    PelyxToastPlacement placement = PelyxToastPlacement::bottom;

    ui::View body(ui::Context& cx, ui::View content) const;
};

PelyxToastHostModifier pelyxToastHost(std::shared_ptr<PelyxToastCenter> center,
                                      PelyxToastPlacement placement = PelyxToastPlacement::bottom);
