#include "DODivadCore/PelyxAccessibilityOverrides.h"

ui::View PelyxAccessibilityOverridesModifier::body(ui::Context&, ui::View content) const {
    return content.environment<PelyxAccessibilityOverridesKey>(overrides);
}

PelyxAccessibilityOverridesModifier pelyxAccessibilityOverrides(std::optional<bool> reduceTransparency,
                                                                std::optional<bool> reduceMotion) {
    PelyxAccessibilityOverridesModifier modifier;
    modifier.overrides = {reduceTransparency, reduceMotion};
    return modifier;
}
