/*
 * Builds the card as one chain of modifiers in which order matters: the padding precedes the
 * background, so the surface colour reaches under it, and the shadow comes last, applied to the
 * finished card.
 */
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewCard.h"

#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"

namespace preview_card {
namespace {

double shadowOpacity(bool elevated, bool isDark) {
    // Flat cards keep the shadow modifier at zero opacity, so both kinds share one view structure.
    if (!elevated) return 0;
    return isDark ? 0.45 : 0.14;
}

}  // namespace
}  // namespace preview_card

ui::View PreviewCard::body(ui::Context& cx) const {
    using namespace preview_card;
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // One outline serves the fill and the border, so their corners match.
    const ui::RoundedRectangle outline = theme.shape(&PelyxRadii::large);
    return content.padding(padding)
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
        .background(theme.color(PelyxColorToken::surface), outline)
        .overlay(
            outline.strokeBorder(theme.color(PelyxColorToken::separator).opacity(0.7), 0.75).allowsHitTesting(false))
        .shadow(ui::Color::black.opacity(shadowOpacity(elevated, theme.isDark())), 16, 0, 8);
}
