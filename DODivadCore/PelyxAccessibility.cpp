/*
 * Resolves each setting from the environment, the override first and then the system flag; the
 * context overload only forwards its environment.
 */
#include "DODivadCore/PelyxAccessibility.h"

#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Environment.h"

PelyxAccessibility::Values PelyxAccessibility::resolve(const ui::EnvironmentValues& environment) {
    const auto& overrides = environment.get<PelyxAccessibilityOverridesKey>();
    // value_or tests presence, not truth, so an override of false beats a system flag of true.
    return {overrides.reduceTransparency.value_or(environment.get<ui::ReduceTransparencyKey>()),
            overrides.reduceMotion.value_or(environment.get<ui::ReduceMotionKey>())};
}

PelyxAccessibility::Values PelyxAccessibility::resolve(const ui::Context& cx) { return resolve(cx.environment()); }
