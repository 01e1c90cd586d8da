#pragma once

#include "Platform/UI/Component.h"

// Guarantees the platform's minimum pointer or touch target around a small control: the
// content centred in a frame of at least 24 by 24 points on this desktop platform (44 on
// touch platforms), the whole frame taking pointer input. Larger content is not enlarged.
//
//   closeButton.modifier(pelyxHitTarget())
struct PelyxHitTargetModifier : ui::ViewModifier<PelyxHitTargetModifier> {
    ui::View body(ui::Context& cx, ui::View content) const;
};

PelyxHitTargetModifier pelyxHitTarget();
