/*
 * Takes the minimum size from the resolved theme's platform and makes the whole enlarged frame
 * respond, including its transparent margin.
 */
#include "DODivadEffects/PelyxHitTargetModifier.h"

#include "DODivadThemes/PelyxThemed.h"
#include "DODivadTokens/PelyxControlMetrics.h"

ui::View PelyxHitTargetModifier::body(ui::Context& cx, ui::View content) const {
    const double side = PelyxControlMetrics(PelyxThemed::resolve(cx).platform()).minimumHitTarget();
    return content.frame({.minWidth = side, .minHeight = side}).contentShape(ui::Rectangle());
}

PelyxHitTargetModifier pelyxHitTarget() { return {}; }
