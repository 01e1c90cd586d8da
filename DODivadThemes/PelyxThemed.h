#pragma once

#include <cstdint>

#include "DODivadThemes/ResolvedPelyxTheme.h"

namespace ui {
class Context;
class EnvironmentValues;
}  // namespace ui

// How every kit component reads its theme: the environment's theme (PelyxThemeKey) resolved
// for the colour scheme and contrast at the component's position, on this desktop platform,
// with the theme's density applied to its spacing. Nothing is cached: call it in the body
// each time; the component re-renders whenever the environment changes.
//
//   const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
//   ui::Text(title).font(theme.font(PelyxTextRole::headline)).foregroundStyle(theme.color(PelyxColorToken::textPrimary))
//
// Its cost is the resolution of the system colours of the candidate roles (primary,
// secondary, accent, destructive, success, warning) that the active palette leaves empty, to
// learn which of them want a near-black label; a theme defining all six resolves none.
struct PelyxThemed {
    static ResolvedPelyxTheme resolve(const ui::EnvironmentValues& environment);
    static ResolvedPelyxTheme resolve(const ui::Context& cx);

    // How many system colours resolve() has resolved since the program started (main
    // thread), for tests and benchmarks of the rule above.
    static std::uint64_t systemColorResolutionCount();
};
