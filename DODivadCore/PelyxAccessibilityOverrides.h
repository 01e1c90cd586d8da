#pragma once

#include <optional>

#include "Platform/UI/Component.h"

// What a host imposes on the kit's two adaptive accessibility settings for a subtree, so a
// preview can simulate Reduce Transparency and Reduce Motion without touching the system.
// An absent setting follows the system.
struct PelyxAccessibilityOverrides {
    std::optional<bool> reduceTransparency;
    std::optional<bool> reduceMotion;

    friend bool operator==(const PelyxAccessibilityOverrides&, const PelyxAccessibilityOverrides&) = default;
};

// The environment entry of the overrides; both settings absent unless an ancestor sets them.
// Components that need the raw override (the button chrome) read this key directly; the
// others read the effective settings through PelyxAccessibility.
struct PelyxAccessibilityOverridesKey {
    using Value = PelyxAccessibilityOverrides;
    static Value defaultValue() { return {}; }
};

// Writes exactly its two values into the subtree's environment: it replaces whatever an
// ancestor set, so an absent value restores the system setting there instead of inheriting
// the ancestor's override.
struct PelyxAccessibilityOverridesModifier : ui::ViewModifier<PelyxAccessibilityOverridesModifier> {
    PelyxAccessibilityOverrides overrides;

    ui::View body(ui::Context& cx, ui::View content) const;
};

// `view.modifier(pelyxAccessibilityOverrides({.reduceTransparency = true}))`.
PelyxAccessibilityOverridesModifier pelyxAccessibilityOverrides(const PelyxAccessibilityOverrides& overrides);
