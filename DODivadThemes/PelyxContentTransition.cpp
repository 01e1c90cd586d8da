/*
 * Settles reduced motion before consulting the theme, so the lookup here always receives false for
 * reduceMotion.
 */
#include "DODivadThemes/PelyxContentTransition.h"

#include "DODivadThemes/ResolvedPelyxTheme.h"

std::optional<ui::Animation> PelyxContentTransition::animation(const ResolvedPelyxTheme& theme, bool reduceMotion) {
    if (reduceMotion) return std::nullopt;
    return theme.animation(PelyxMotionSpeed::standard, reduceMotion);
}
