#pragma once

#include <optional>

#include "Platform/UI/Animation.h"

class ResolvedPelyxTheme;

// How the kit's content that changes in place moves to its new form: a number counting to
// its new value, a symbol replaced by another (ui::numericText, ui::replacingSymbol).
struct PelyxContentTransition {
    // The theme's animation for the standard speed; none under Reduce Motion, where the new
    // content shows at once.
    static std::optional<ui::Animation> animation(const ResolvedPelyxTheme& theme, bool reduceMotion);
};
