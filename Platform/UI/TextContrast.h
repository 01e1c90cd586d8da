#pragma once

// How far text must stand out from what it sits on to stay legible: the one threshold the
// renderer aims its glass at, the kit picks label colours by and the theme checks warn under.
// Ratios are WCAG 2 contrast ratios, as ResolvedColor::contrastRatio measures them.

namespace ui {

// Body text needs a contrast of 4.5:1 with its background (WCAG AA).
inline constexpr double minimumTextContrast = 4.5;

}  // namespace ui
