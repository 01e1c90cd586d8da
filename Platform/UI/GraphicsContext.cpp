/*
 * Turns drawing calls into commands appended to a display list. The context holds a transform, an
 * opacity and a count of open clips. A drawing call either works the transform into its path or
 * brackets its command with a pushed transform, and adds a layer when the opacity is below 1.
 * Clips stay open on the list until the context is destroyed, so a context made on the same list
 * must end before its maker pops anything, which the blocks around nested contexts ensure.
 */
#include "Platform/UI/GraphicsContext.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/Extension/TextElement.h"
#include "Platform/UI/TextEngine.h"

namespace ui {

GraphicsContext::GraphicsContext(DisplayList& list, TextEngine& engine, const EnvironmentValues& environment, Size size)
    : list_(list), engine_(engine), environment_(environment), size_(size) {}

GraphicsContext::~GraphicsContext() {
    // Pays back the pushes that clip() left open; without these Pops the clips would go on cutting
    // whatever is appended next.
    for (int i = 0; i < pushedClips_; ++i) list_.append(display::Pop{});
}

// Accumulates: 0.5 set twice leaves 0.25. The factor is clamped to at most 1, so a later call
// cannot bring opacity back.
void GraphicsContext::setOpacity(double opacity) { opacity_ = std::clamp(opacity, 0.0, 1.0) * opacity_; }

void GraphicsContext::translateBy(double x, double y) {
    // The new step stands on the left, so it acts on points before the transform so far: after
    // scaleBy(2, 2), translateBy(10, 0) moves drawing by 20.
    transform_ = AffineTransform::translation(x, y).concatenating(transform_);
}

void GraphicsContext::scaleBy(double x, double y) {
    transform_ = AffineTransform::scale(x, y).concatenating(transform_);
}

void GraphicsContext::rotate(Angle angle) { transform_ = AffineTransform::rotation(angle).concatenating(transform_); }

void GraphicsContext::concatenate(const AffineTransform& transform) {
    transform_ = transform.concatenating(transform_);
}

void GraphicsContext::clip(const Path& path, FillStyle style) {
    // The path is placed with the transform of this moment, so later transform changes leave the
    // clip where it is.
    list_.append(display::PushClip{path.applying(transform_), style.isEvenOdd, style.isAntialiased});
    ++pushedClips_;
}

namespace {
// Runs `draw` under the context's opacity (and transform when the operation cannot take it).
template <class Draw>
void drawWith(DisplayList& list, double opacity, const AffineTransform* transform, Draw&& draw) {
    // The layer encloses the transform, and each push has its Pop under the same condition, so the
    // list stays balanced.
    if (opacity < 1) list.append(display::PushLayer{opacity, 0, std::nullopt});
    if (transform) list.append(display::PushTransform{*transform});
    draw();
    if (transform) list.append(display::Pop{});
    if (opacity < 1) list.append(display::Pop{});
}

// The box a style lays its paint out in: none for a plain colour, so the points of a large
// outline are not walked for nothing.
Rect paintBounds(const ShapeStyle& style, const Path& path) { return style.color() ? Rect{} : path.boundingRect(); }
}  // namespace

void GraphicsContext::fill(const Path& path, const ShapeStyle& style, FillStyle fillStyle) {
    Path placed = path.applying(transform_);
    // Resolved before the lambda moves `placed` away, and against the placed outline, so a
    // gradient spans the bounds after the transform.
    const Paint paint = style.resolve(environment_, paintBounds(style, placed));
    drawWith(list_, opacity_, nullptr, [&] { list_.append(display::FillPath{std::move(placed), paint, fillStyle}); });
}

void GraphicsContext::stroke(const Path& path, const ShapeStyle& style, double lineWidth) {
    StrokeStyle strokeStyle;
    strokeStyle.lineWidth = lineWidth;
    stroke(path, style, strokeStyle);
}

void GraphicsContext::stroke(const Path& path, const ShapeStyle& style, const StrokeStyle& strokeStyle) {
    // Strokes keep their width under scaling by drawing in the transformed space.
    const bool isTranslation = transform_.isTranslation();
    // Only a translation goes into the path. Otherwise path and paint bounds stay in untransformed
    // coordinates, and the pushed transform places both.
    Path placed = isTranslation ? path.applying(transform_) : path;
    const Paint paint = style.resolve(environment_, paintBounds(style, placed));
    drawWith(list_, opacity_, isTranslation ? nullptr : &transform_, [&] {
        list_.append(display::StrokePath{std::move(placed), paint, strokeStyle});
    });
}

Size GraphicsContext::measure(const Text& text, std::optional<double> width) {
    TextLayoutRequest request = detail::makeRequest(text, environment_);
    request.width = width;
    // The text's own line limit counts only when there is a width to wrap to.
    request.lineLimit = width ? request.lineLimit : 0;
    return engine_.layout(request)->size;
}

void GraphicsContext::draw(const Text& text, Point point, UnitPoint anchor) {
    TextLayoutRequest request = detail::makeRequest(text, environment_);
    request.width.reset();
    auto layout = engine_.layout(request);
    // The anchor is a fraction of the laid-out size: a 40 × 20 text centred at (100, 50) starts at
    // (80, 40).
    const Point origin{point.x - anchor.x * layout->size.width, point.y - anchor.y * layout->size.height};
    drawWith(list_, opacity_, transform_.isIdentity() ? nullptr : &transform_, [&] {
        list_.append(display::DrawText{layout, origin});
    });
}

void GraphicsContext::draw(const Image& image, const Rect& rect) {
    drawWith(list_, opacity_, transform_.isIdentity() ? nullptr : &transform_, [&] {
        if (image.isSymbol()) {
            display::DrawSymbol symbol;
            symbol.name = image.symbolName();
            symbol.frame = rect;
            // The default font's box gives the ratio of point size to height, so a box 20 high
            // drawn into a rect 40 high doubles the point size. The rect's width plays no part,
            // and a box without height falls back to the rect's height as the point size.
            const SymbolMetrics unit = engine_.symbolMetrics(ResolvedFont{});
            symbol.font.pointSize =
                unit.size.height > 0 ? ResolvedFont{}.pointSize * rect.height() / unit.size.height : rect.height();
            symbol.primary = ShapeStyle().resolve(environment_, rect);
            symbol.variableValue = image.variableValue();
            list_.append(std::move(symbol));
        } else if (image.bitmapPixels()) {
            display::DrawBitmap bitmap{image.bitmapPixels(), rect, std::nullopt};
            if (image.renderingModeValue() == TemplateRenderingMode::template_)
                bitmap.tint = ShapeStyle().resolve(environment_, rect);
            list_.append(std::move(bitmap));
        } else if (const auto& drawing = image.drawingRoutine()) {
            const Size size = image.drawingSize();
            // Guards the divisions below. The return leaves only the lambda, so drawWith still
            // appends its Pops.
            if (size.width <= 0 || size.height <= 0) return;
            // Scales first, then moves to the rect's corner: an 800 × 600 drawing in a 400 × 300
            // rect at (10, 20) is halved, then shifted by (10, 20).
            list_.append(
                display::PushTransform{AffineTransform::scale(rect.width() / size.width, rect.height() / size.height)
                                           .concatenating(AffineTransform::translation(rect.x(), rect.y()))});
            list_.append(display::PushClip{Path(Rect({0, 0}, size)), false, true});
            {
                // Ends with this block, so the Pops for clips the routine opened come before the
                // two that follow.
                GraphicsContext nested(list_, engine_, environment_, size);
                (*drawing)(nested, size);
            }
            list_.append(display::Pop{});
            list_.append(display::Pop{});
        }
    });
}

void GraphicsContext::drawLayer(const std::function<void(GraphicsContext&)>& body) {
    // Pushed even at opacity 1, unlike in drawWith. The inner context starts at opacity 1, so the
    // outer opacity acts once on the finished layer and not on each shape in it.
    list_.append(display::PushLayer{opacity_, 0, std::nullopt});
    {
        GraphicsContext layer(list_, engine_, environment_, size_);
        // A copy, so transform changes made by `body` end with the layer. Clips need no copying:
        // those open on the list still hold.
        layer.transform_ = transform_;
        body(layer);
    }
    list_.append(display::Pop{});
}

void GraphicsContext::applyState() {}

}  // namespace ui
