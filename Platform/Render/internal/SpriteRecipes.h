#pragma once

#include <QRectF>
#include <QRgb>
#include <QTransform>
#include <optional>

#include "Platform/Render/internal/CoverageSprites.h"
#include "Platform/UI/DisplayList.h"

namespace render {

// How to draw one display-list operation as a coverage sprite: its key, its anchor in the
// painter's coordinates, how far it reaches around the anchor in device pixels, how to draw
// its mask and the colour (premultiplied) to blend it in.
struct SpriteRecipe {
    CoverageSprites::Key key{};
    QPointF anchor;
    int steps = 4;               // per pixel, for placing the anchor (0: exactly)
    std::array<int, 4> reach{};  // left, top, right, bottom
    CoverageSprites::Drawing draw;
    QRgb color = 0;
    CoverageSprites::EdgeBlending edges = CoverageSprites::EdgeBlending::plain;
    std::shared_ptr<const void> keptAlive;
};

// Recipes for the operations that draw in one solid colour under a transform of scale and
// translation only (`transform` maps the operation's points to device pixels); none for
// gradients, materials, several colours, rotated or sheared drawing, or shapes too large to
// be worth keeping (those draw through the painter as before).
class SpriteRecipes {
public:
    static std::optional<SpriteRecipe> of(const ui::display::FillPath& fill, const QTransform& transform);
    static std::optional<SpriteRecipe> of(const ui::display::StrokePath& stroke, const QTransform& transform);
    static std::optional<SpriteRecipe> of(const ui::display::DrawSymbol& symbol, const QTransform& transform);
    static std::optional<SpriteRecipe> of(const ui::display::DrawText& text, const QTransform& transform);

    // The bounds of a path's points and control points: a cheap box holding its outline.
    static QRectF controlBounds(const ui::Path& path);
    // How far a stroke of `path` in `style` may ink beyond those bounds, in the path's units:
    // half the line's width, more at the corners of a square cap, and as far as the miter
    // limit lets a point reach only where mitred joins meet at a corner (an ellipse or a
    // rounded rectangle has none, and lines that turn gently, as an arc's do, reach only as
    // far as their own miters).
    static double strokeReach(const ui::StrokeStyle& style, const ui::Path& path);
};

}  // namespace render
