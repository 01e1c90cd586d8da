/*
 * Draws a street map on a canvas from fixed fractions of its size. body picks the palette and the
 * route colour while it has the context, then hands plain values to the drawing closure, which
 * needs no context. drawMap paints back to front, each layer covering the one before, so the order
 * of its fills and strokes is part of the picture.
 */
#include "PelyxStudioKit/Descriptors/Scaffolding/SampleMap.h"

#include <array>

#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/ShapeStyle.h"

namespace sample_map {
namespace {

// mapColors fills these by position, so a change of order here has to be made in both palettes
// too.
struct MapColors {
    ui::Color land;
    ui::Color blocks;
    ui::Color water;
    ui::Color park;
    ui::Color roads;
    ui::Color route;
};

// The route colour passes through unchanged; the appearance picks the five other colours.
MapColors mapColors(bool isDark, const ui::Color& route) {
    if (isDark)
        return {ui::Color(0.12, 0.13, 0.15), ui::Color(0.16, 0.17, 0.20), ui::Color(0.09, 0.19, 0.25),
                ui::Color(0.13, 0.22, 0.16), ui::Color(0.24, 0.26, 0.29), route};
    return {ui::Color(0.93, 0.92, 0.89), ui::Color(0.88, 0.86, 0.82), ui::Color(0.70, 0.83, 0.89),
            ui::Color(0.80, 0.89, 0.76), ui::Color(1, 1, 1),          route};
}

ui::StrokeStyle roadStroke(double width) {
    return {.lineWidth = width, .lineCap = ui::LineCap::round, .lineJoin = ui::LineJoin::miter};
}

// Three separate straight segments, each given as fractions of the canvas.
ui::Path segments(ui::Size size, const std::array<std::array<double, 4>, 3>& fractions) {
    // Each moveTo starts a new subpath, so the three segments stay unconnected and one stroke call
    // draws them all.
    ui::Path path;
    for (const auto& segment : fractions) {
        path.moveTo({segment[0] * size.width, segment[1] * size.height});
        path.lineTo({segment[2] * size.width, segment[3] * size.height});
    }
    return path;
}

void drawMarker(ui::GraphicsContext& graphics, ui::Point centre, const MapColors& colors) {
    ui::Path outer;
    // The offsets are half the sizes (7 of 14, 4.5 of 9), which centres both discs on the point
    // and leaves a ring of 2.5 points in the road colour.
    outer.addEllipse({centre.x - 7, centre.y - 7, 14, 14});
    graphics.fill(outer, colors.roads);
    ui::Path inner;
    inner.addEllipse({centre.x - 4.5, centre.y - 4.5, 9, 9});
    graphics.fill(inner, colors.route);
}

void drawMap(ui::GraphicsContext& graphics, ui::Size size, const MapColors& colors, bool showsRoute) {
    const double width = size.width;
    const double height = size.height;
    graphics.fill(ui::Path({0, 0, width, height}), colors.land);

    ui::Path blocks;
    // The grid ends flush with the canvas: the last row starts at 0.03 + 0.145 × 6 = 0.90 and is
    // 0.1 high, the last column starts at 0.87 and is 0.13 wide. Other counts or sizes need new
    // fractions.
    for (int row = 0; row < 7; ++row) {
        for (const double left : {0.02, 0.19, 0.36, 0.53, 0.70, 0.87})
            blocks.addRoundedRect({left * width, (0.03 + 0.145 * row) * height, 0.13 * width, 0.1 * height}, 3,
                                  ui::RoundedCornerStyle::continuous);
    }
    graphics.fill(blocks, colors.blocks);

    ui::Path water;
    water.moveTo({0.58 * width, 0});
    // The shore runs from the top edge at 58 % of the width to the right edge at 56 % of the
    // height; the line to the top right corner and the closing line along the top make it a
    // fillable area.
    water.curveTo({width, 0.56 * height}, {0.62 * width, 0.3 * height}, {0.86 * width, 0.36 * height});
    water.lineTo({width, 0});
    water.closeSubpath();
    graphics.fill(water, colors.water);

    ui::Path park;
    park.addRoundedRect({0.06 * width, 0.5 * height, 0.36 * width, 0.24 * height}, 10,
                        ui::RoundedCornerStyle::continuous);
    graphics.fill(park, colors.park);

    graphics.stroke(segments(size, {{{0, 0.42, 1, 0.3}, {0.48, 0, 0.4, 1}, {0, 0.82, 1, 0.74}}}), colors.roads,
                    roadStroke(9));
    graphics.stroke(segments(size, {{{0.2, 0, 0.16, 1}, {0.74, 0.3, 0.7, 1}, {0, 0.16, 0.56, 0.1}}}), colors.roads,
                    roadStroke(4));

    if (!showsRoute) return;
    const ui::Point start{0.17 * width, 0.9 * height};
    const ui::Point end{0.47 * width, 0.14 * height};
    ui::Path route;
    // The corner points lie on the roads stroked above: up the left street, along the upper
    // avenue, then up the middle one. At x = 0.185 that avenue is at 0.42 − 0.12 × 0.185 ≈ 0.398,
    // close to the 0.39 used here. Moving a road means moving these points as well.
    route.addLines({start, {0.185 * width, 0.39 * height}, {0.455 * width, 0.366 * height}, end});
    graphics.stroke(route, colors.route,
                    {.lineWidth = 4.5, .lineCap = ui::LineCap::round, .lineJoin = ui::LineJoin::round});
    // The markers come after the route so that they cover its two ends.
    drawMarker(graphics, start, colors);
    drawMarker(graphics, end, colors);
}

}  // namespace
}  // namespace sample_map

ui::View SampleMap::body(ui::Context& cx) const {
    using namespace sample_map;
    const bool isDark = cx.environment().get<ui::ColorSchemeKey>() == ui::ColorScheme::dark;
    const MapColors colors = mapColors(isDark, PelyxThemed::resolve(cx).color(PelyxColorToken::primary));
    // The closure captures copies, so drawing does not depend on this component or the context
    // still being there.
    return ui::Canvas([colors, showsRoute = showsRoute](ui::GraphicsContext& graphics, ui::Size size) {
               drawMap(graphics, size, colors, showsRoute);
           })
        .accessibilityHidden(true);
}
