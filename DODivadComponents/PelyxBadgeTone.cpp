/*
 * Maps each tone to its colour role and its symbol name through two independent switches, so a new
 * tone needs a case in both.
 */
#include "DODivadComponents/PelyxBadgeTone.h"

std::optional<PelyxColorToken> role(PelyxBadgeTone tone) {
    switch (tone) {
        // Callers must handle the missing role; the badge code then falls back to the theme's text
        // colours.
        case PelyxBadgeTone::neutral: return std::nullopt;
        case PelyxBadgeTone::accent: return PelyxColorToken::accent;
        case PelyxBadgeTone::success: return PelyxColorToken::success;
        case PelyxBadgeTone::warning: return PelyxColorToken::warning;
        case PelyxBadgeTone::critical: return PelyxColorToken::destructive;
    }
    // Reached only by a value outside the enumerators, which is treated as neutral here and in
    // systemImage.
    return std::nullopt;
}

std::string_view systemImage(PelyxBadgeTone tone) {
    switch (tone) {
        case PelyxBadgeTone::neutral: return "circle.fill";
        case PelyxBadgeTone::accent: return "info.circle.fill";
        case PelyxBadgeTone::success: return "checkmark.circle.fill";
        case PelyxBadgeTone::warning: return "exclamationmark.triangle.fill";
        case PelyxBadgeTone::critical: return "xmark.octagon.fill";
    }
    return "circle.fill";
}
