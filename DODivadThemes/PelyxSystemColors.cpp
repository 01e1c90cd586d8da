/*
 * Maps a colour role to a system colour in one switch, where roles that share a colour share a
 * return.
 */
#include "DODivadThemes/PelyxSystemColors.h"

ui::Color PelyxSystemColors::color(PelyxColorToken role) {
    switch (role) {
        case PelyxColorToken::primary:
        case PelyxColorToken::accent:
        case PelyxColorToken::focusRing: return ui::Color::accentColor;
        case PelyxColorToken::secondary:
        case PelyxColorToken::textSecondary: return ui::Color::secondary;
        case PelyxColorToken::destructive: return ui::Color::red;
        case PelyxColorToken::success: return ui::Color::green;
        case PelyxColorToken::warning: return ui::Color::orange;
        case PelyxColorToken::background: return ui::Color::windowBackground;
        case PelyxColorToken::surface: return ui::Color::controlBackground;
        // The names cross here: ui::Color::primary is the label colour and belongs to textPrimary,
        // while the role called primary gets the accent colour above.
        case PelyxColorToken::textPrimary: return ui::Color::primary;
        case PelyxColorToken::separator: return ui::Color::separator;
    }
    return ui::Color::primary;
}
