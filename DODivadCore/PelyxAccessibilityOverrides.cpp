/*
 * Carries a copy of the given overrides in a view modifier, whose body writes them into the
 * content's environment under the kit's key.
 */
#include "DODivadCore/PelyxAccessibilityOverrides.h"

ui::View PelyxAccessibilityOverridesModifier::body(ui::Context&, ui::View content) const {
    return content.environment<PelyxAccessibilityOverridesKey>(overrides);
}

PelyxAccessibilityOverridesModifier pelyxAccessibilityOverrides(const PelyxAccessibilityOverrides& overrides) {
    PelyxAccessibilityOverridesModifier modifier;
    modifier.overrides = overrides;
    return modifier;
}
