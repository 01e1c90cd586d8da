#pragma once

#include <optional>

#include "DODivadTokens/PelyxColorToken.h"
#include "Platform/UI/Color.h"

class ResolvedPelyxTheme;

// What a glass surface is tinted with: the resolved colour of a theme role, a given colour,
// the theme's own material tint (nothing when the theme has none), or nothing. Equal when
// the same case holds equal payloads.
class PelyxTint {
public:
    enum class Kind { token, color, theme, none };

    static PelyxTint token(PelyxColorToken role);
    static PelyxTint color(ui::Color color);
    static PelyxTint theme();
    static PelyxTint none();

    Kind kind() const { return kind_; }
    // The role of a `token` tint.
    std::optional<PelyxColorToken> role() const;
    // The colour of a `color` tint.
    std::optional<ui::Color> givenColor() const;

    // The tint colour in a resolved theme: the role's colour (palette or system), the given
    // colour, the theme's material tint, or none.
    std::optional<ui::Color> color(const ResolvedPelyxTheme& theme) const;

    friend bool operator==(const PelyxTint&, const PelyxTint&) = default;

private:
    PelyxTint(Kind kind, PelyxColorToken role, ui::Color color) : kind_(kind), role_(role), color_(color) {}

    Kind kind_;
    PelyxColorToken role_;
    ui::Color color_;
};
