/*
 * Builds tints as a kind plus a role and a colour, of which at most one counts, and resolves them
 * against a theme.
 */
#include "DODivadEffects/PelyxTint.h"

#include "DODivadThemes/ResolvedPelyxTheme.h"

PelyxTint PelyxTint::token(PelyxColorToken role) { return PelyxTint(Kind::token, role, ui::Color()); }

// The role is a fixed filler. The defaulted equality compares it too, so it must be the same for
// each colour tint.
PelyxTint PelyxTint::color(ui::Color color) { return PelyxTint(Kind::color, PelyxColorToken::primary, color); }

PelyxTint PelyxTint::theme() { return PelyxTint(Kind::theme, PelyxColorToken::primary, ui::Color()); }

PelyxTint PelyxTint::none() { return PelyxTint(Kind::none, PelyxColorToken::primary, ui::Color()); }

std::optional<PelyxColorToken> PelyxTint::role() const {
    return kind_ == Kind::token ? std::optional(role_) : std::nullopt;
}

std::optional<ui::Color> PelyxTint::givenColor() const {
    return kind_ == Kind::color ? std::optional(color_) : std::nullopt;
}

std::optional<ui::Color> PelyxTint::color(const ResolvedPelyxTheme& theme) const {
    switch (kind_) {
        case Kind::token: return theme.color(role_);
        case Kind::color: return color_;
        case Kind::theme: return theme.materialTint();
        case Kind::none: return std::nullopt;
    }
    // Reached only if kind_ holds no listed enumerator.
    return std::nullopt;
}
