/*
 * Turns the theme resolved from the context into small decorations. Each body resolves the theme
 * for itself and keeps no state, so the pieces can be used singly and in any order. The modifiers
 * at the end wrap content they are given, while the other pieces draw their own; in both kinds the
 * order of the chained calls decides what a background or frame covers.
 */
#include "PelyxStudioKit/Descriptors/Scaffolding/ScenePieces.h"

#include <algorithm>

#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Text.h"

namespace scene_pieces {
namespace {

// Measured from the top of one bar to the top of the next, so the gap between two bars is 13 − 6 =
// 7 points.
constexpr double textLinePitch = 13;
constexpr double textLineHeight = 6;

}  // namespace
}  // namespace scene_pieces

ui::View Eyebrow::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    return ui::Text(text)
        .font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::semibold))
        .textCase(ui::TextCase::uppercase)
        .tracking(0.9)
        .foregroundStyle(theme.color(PelyxColorToken::textSecondary));
}

ui::View RowDivider::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // Only the height is fixed; the empty width leaves the rectangle free to take what its
    // container offers.
    return ui::Rectangle().fill(theme.color(PelyxColorToken::separator).opacity(0.7)).frame(std::nullopt, 0.75);
}

ui::View IconTile::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const ui::Color color = theme.color(token);
    // Symbol and corner radius are shares of the side, so the tile keeps its proportions: a side
    // of 32 gives a symbol of about 14 points and a radius of about 9.
    return ui::Image::system(symbol)
        .font(ui::Font::system(0.44 * side, ui::FontWeight::medium))
        .foregroundStyle(color)
        .frame(side, side)
        .background(color.opacity(0.14), ui::RoundedRectangle(0.28 * side, ui::RoundedCornerStyle::continuous))
        .accessibilityHidden(true);
}

ui::View TextLines::body(ui::Context& cx) const {
    using namespace scene_pieces;
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const ui::Color bar = theme.color(PelyxColorToken::textSecondary).opacity(0.28);
    // The last bar has no gap under it, so one gap is taken off: three bars give 13 × 3 − 7 = 32.
    // Without bars the sum would be −7, which max lifts to 0.
    const double height =
        std::max(textLinePitch * static_cast<double>(widths.size()) - (textLinePitch - textLineHeight), 0.0);
    return ui::Canvas([widths = widths, bar](ui::GraphicsContext& graphics, ui::Size size) {
               // Bar tops lie at 0, 13, 26 and so on, the same pitch the height was worked out
               // with; the two must change together or the last bar leaves the frame.
               for (std::size_t index = 0; index < widths.size(); ++index) {
                   ui::Path path;
                   path.addRoundedRect(
                       {0, textLinePitch * static_cast<double>(index), widths[index] * size.width, textLineHeight}, 3,
                       ui::RoundedCornerStyle::continuous);
                   graphics.fill(path, bar);
               }
           })
        .frame(std::nullopt, height)
        .frame({.maxWidth = ui::infinity})
        .accessibilityHidden(true);
}

ui::View BackdropPlate::body(ui::Context& cx, ui::View content) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // The padding comes before the background, so the plate reaches past the text; the other way
    // round it would hug the text.
    return content.padding(ui::EdgeSet::horizontal, 8)
        .padding(ui::EdgeSet::vertical, 4)
        .background(theme.color(PelyxColorToken::surface).opacity(0.9),
                    ui::RoundedRectangle(10, ui::RoundedCornerStyle::continuous));
}

ui::View ScenePage::body(ui::Context& cx, ui::View content) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    return content.padding(16).background(theme.color(PelyxColorToken::background), theme.shape(&PelyxRadii::large));
}
