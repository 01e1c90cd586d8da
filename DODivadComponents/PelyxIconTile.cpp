/*
 * Draws a decorative symbol tile whose glyph and corner are fixed shares of its side, so the
 * proportions hold at any size.
 */
#include "DODivadComponents/PelyxIconTile.h"

#include <cmath>

#include "DODivadComponents/PelyxTintedSwatch.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Image.h"

namespace {

constexpr double minimumSide = 16;
constexpr double tileIntensity = 0.16;
constexpr double neutralFillOpacity = 0.08;
// The glyph and the corner grow with the tile.
constexpr double symbolShare = 0.46;
constexpr double cornerShare = 0.3;

}  // namespace

// The finite test comes first because a plain maximum would let infinity through; 10 becomes 16
// and 32 stays.
PelyxIconTile::PelyxIconTile(std::string systemImage, PelyxBadgeTone tone, double size)
    : systemImage(std::move(systemImage)),
      tone(tone),
      size(std::isfinite(size) ? std::fmax(size, minimumSide) : minimumSide) {}

ui::View PelyxIconTile::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // These neutral colours stand unless the tone has a role, whose swatch then replaces both
    // together.
    ui::Color fill = theme.color(PelyxColorToken::textPrimary).opacity(neutralFillOpacity);
    ui::Color symbol = theme.color(PelyxColorToken::textSecondary);
    if (const auto toneRole = role(tone)) {
        const PelyxTintedSwatch swatch(*toneRole, theme, tileIntensity);
        fill = swatch.background;
        symbol = swatch.accent;
    }
    // A side of 32 gives a glyph of 14.72 points and a corner radius of 9.6.
    return ui::Image::system(systemImage)
        .font(ui::Font::system(symbolShare * size, ui::FontWeight::semibold))
        .foregroundStyle(symbol)
        .frame(size, size)
        .background(fill, ui::RoundedRectangle(cornerShare * size, ui::RoundedCornerStyle::continuous))
        .accessibilityHidden(true);
}
