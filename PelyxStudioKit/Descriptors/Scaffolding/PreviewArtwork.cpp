/*
 * Paints the seeded picture and builds the list row that shows it beside its texts. The seed works
 * through two remainders: modulo 3 rotates the theme colours and sets the horizon, while its
 * parity decides on which sides the sun and the blocks stand. Together they give six pictures per
 * theme, so seeds 1 and 7 look the same. The theme is resolved in body, and the canvas callback
 * receives the finished colours by value.
 */
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewArtwork.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace preview_artwork {
namespace {

// The colours of one picture, already chosen for its seed.
struct ArtworkColors {
    ui::Color dominant;  // the wash over the base and the second block
    ui::Color sun;
    ui::Color ground;
    ui::Color ink;
    ui::Color base;
};

// Seed 4 has rotation 1, so the dominant colour is accent, the sun secondary and the ground
// primary.
ArtworkColors colorsForSeed(const ResolvedPelyxTheme& theme, int seed) {
    static constexpr std::array<PelyxColorToken, 3> cycle{PelyxColorToken::primary, PelyxColorToken::accent,
                                                          PelyxColorToken::secondary};
    // The remainder is taken before the absolute value, so even the lowest int, whose magnitude
    // does not fit an int, gives an index from 0 to 2.
    const int rotation = std::abs(seed % 3);
    return {theme.color(cycle[rotation]), theme.color(cycle[(rotation + 1) % 3]),
            theme.color(cycle[(rotation + 2) % 3]), theme.color(PelyxColorToken::textPrimary),
            theme.color(PelyxColorToken::surface)};
}

void drawArtwork(ui::GraphicsContext& graphics, ui::Size size, int seed, const ArtworkColors& colors) {
    const double width = size.width;
    const double height = size.height;
    const int rotation = std::abs(seed % 3);
    const bool isEven = seed % 2 == 0;
    // The horizon lies at 0.58, 0.64 or 0.7 of the height, always below the tops of both blocks
    // (0.22 and 0.4), which keeps the block heights positive on a canvas that has any height.
    const double horizon = (0.58 + 0.06 * rotation) * height;
    const double radius = 0.24 * std::min(width, height);
    // Even seeds put the sun at 0.7 and the blocks from 0.16 to 0.48 of the width; odd seeds put
    // the sun at 0.26 and the blocks from 0.58 to 0.9.
    const double sunFraction = isEven ? 0.7 : 0.26;
    const double blockFraction = isEven ? 0.16 : 0.58;
    const ui::Rect whole{0, 0, width, height};

    graphics.fill(ui::Path(whole), colors.base);
    graphics.fill(ui::Path(whole), colors.dominant.opacity(0.28));

    // The sun's centre is half a radius above the horizon, so the lowest quarter of its height
    // reaches below it. The ground must be filled afterwards to hide that part and make the sun
    // look half set.
    ui::Path sun;
    sun.addEllipse({sunFraction * width - radius, horizon - 1.5 * radius, 2 * radius, 2 * radius});
    graphics.fill(sun, colors.sun);

    graphics.fill(ui::Path({0, horizon, width, height - horizon}), colors.ground);

    // Each block's height is the horizon less its top edge, so both stand on the ground line
    // wherever the rotation puts it.
    const double firstLeft = blockFraction * width;
    graphics.fill(ui::Path({firstLeft, 0.22 * height, 0.2 * width, horizon - 0.22 * height}), colors.ink.opacity(0.86));
    graphics.fill(ui::Path({firstLeft + 0.2 * width, 0.4 * height, 0.12 * width, horizon - 0.4 * height}),
                  colors.dominant);

    ui::Path stripes;
    // The spacing is in points, not a fraction, so taller pictures get more stripes. At 52 points
    // high with seed 0 the horizon is at 30.16 and lines fall at 37.16, 44.16 and 51.16; a ground
    // of 7 points or less gets none.
    for (double y = horizon + 7; y < height; y += 7) {
        stripes.moveTo({0, y});
        stripes.lineTo({width, y});
    }
    if (!stripes.isEmpty()) graphics.stroke(stripes, colors.base.opacity(0.35), 1);
}

}  // namespace
}  // namespace preview_artwork

ui::View PreviewArtwork::body(ui::Context& cx) const {
    using namespace preview_artwork;
    const ArtworkColors colors = colorsForSeed(PelyxThemed::resolve(cx), seed);
    return ui::Canvas([seed = seed, colors](ui::GraphicsContext& graphics, ui::Size size) {
               drawArtwork(graphics, size, seed, colors);
           })
        .accessibilityHidden(true);
}

ui::View ArtworkRow::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const ui::Color secondaryText = theme.color(PelyxColorToken::textSecondary);
    return ui::HStack(ui::VerticalAlignment::center, 12,
                      {
                          PreviewArtwork{.seed = seed}.frame(52, 52).clipShape(
                              ui::RoundedRectangle(12, ui::RoundedCornerStyle::continuous)),
                          ui::VStack(ui::HorizontalAlignment::leading, 3,
                                     {
                                         ui::Text(title)
                                             .font(theme.font(PelyxTextRole::body).weight(ui::FontWeight::medium))
                                             .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                                             .lineLimit(2)
                                             .multilineTextAlignment(ui::TextAlignment::leading),
                                         ui::Text(subtitle)
                                             .font(theme.font(PelyxTextRole::caption))
                                             .foregroundStyle(secondaryText)
                                             .lineLimit(1),
                                     }),
                          ui::Spacer(8),
                          ui::when(trailing.has_value(),
                                   [&] {
                                       // The text is built inside a function because an empty
                                       // `trailing` must not be dereferenced, as a ready-made
                                       // argument would do. It captures locals by reference, so it
                                       // has to run before body returns.
                                       return ui::Text(*trailing)
                                           .font(theme.font(PelyxTextRole::caption).monospacedDigit())
                                           .foregroundStyle(secondaryText);
                                   }),
                      })
        .contentShape(ui::Rectangle());
}
