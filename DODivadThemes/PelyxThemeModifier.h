#pragma once

#include <functional>

#include "DODivadThemes/PelyxThemeKey.h"
#include "Platform/UI/Component.h"

// Places a theme on a subtree. A theme that prefers light or dark also forces that colour
// scheme on the whole subtree, so the platform's own colours (system colours, materials,
// text) follow the theme's appearance; a `system` theme leaves the scheme alone.
//
//   content.modifier(pelyxTheme(PelyxTheme::ocean()))
struct PelyxThemeModifier : ui::ViewModifier<PelyxThemeModifier> {
    PelyxThemeEntry theme;

    ui::View body(ui::Context& cx, ui::View content) const;
};

// Edits whatever theme the subtree would otherwise get: the inherited theme is copied, the
// copy transformed, and the result placed as by PelyxThemeModifier (its appearance included).
// Nested overrides apply outermost first. The transform may run again at any evaluation and
// must depend on nothing but the theme it is given.
//
//   content.modifier(pelyxThemeOverride([](PelyxTheme& theme) { theme.density = PelyxDensity::compact; }))
struct PelyxThemeOverrideModifier : ui::ViewModifier<PelyxThemeOverrideModifier> {
    std::function<void(PelyxTheme&)> transform;

    ui::View body(ui::Context& cx, ui::View content) const;
};

PelyxThemeModifier pelyxTheme(PelyxTheme theme);
PelyxThemeOverrideModifier pelyxThemeOverride(std::function<void(PelyxTheme&)> transform);
