#include "Platform/Render/internal/DisplayListSurvey.h"

#include "Platform/Render/internal/QtConversions.h"
#include "Platform/Render/internal/SpriteRecipes.h"

#include <QMarginsF>

#include <algorithm>

namespace render {
namespace {

using namespace ui::display;

// How far a glass shape's shadow and rim reach beyond it, in points.
constexpr double glassReach = 20;

// How far a layer's effects spread its content, in device pixels.
QMarginsF effectSpread(const PushLayer& layer, double scale) {
    double spread = 3 * layer.blurRadius * scale / 2 + 1;
    QMarginsF margins(spread, spread, spread, spread);
    if (layer.shadow) {
        const double reach = 3 * layer.shadow->radius * scale / 2 + 1;
        const double x = layer.shadow->x * scale;
        const double y = layer.shadow->y * scale;
        margins.setLeft(std::max(margins.left(), reach - x));
        margins.setRight(std::max(margins.right(), reach + x));
        margins.setTop(std::max(margins.top(), reach - y));
        margins.setBottom(std::max(margins.bottom(), reach + y));
    }
    return margins;
}

}  // namespace

QRectF DisplayListSurvey::deviceBounds(const Operation& operation, const QTransform& transform) {
    auto mapped = [&transform](const ui::Rect& rect, double margin) {
        return transform.mapRect(toQt(rect).adjusted(-margin, -margin, margin, margin));
    };
    if (const auto* fill = std::get_if<FillPath>(&operation)) {
        return transform.mapRect(SpriteRecipes::controlBounds(fill->path).adjusted(-1, -1, 1, 1));
    }
    if (const auto* stroke = std::get_if<StrokePath>(&operation)) {
        const double width = std::max(0.0, stroke->style.lineWidth);
        const double margin = width / 2 * std::max(1.0, stroke->style.miterLimit) + 1;
        return transform.mapRect(SpriteRecipes::controlBounds(stroke->path).adjusted(-margin, -margin, margin, margin));
    }
    if (const auto* text = std::get_if<DrawText>(&operation)) {
        if (!text->layout) {
            return {};
        }
        // Glyphs may overhang their advances (italics, accents, swashes).
        const ui::Size size = text->layout->size;
        return mapped({text->origin.x, text->origin.y, size.width, size.height}, size.height / 2 + 4);
    }
    if (const auto* symbol = std::get_if<DrawSymbol>(&operation)) {
        return mapped(symbol->frame, symbol->frame.height() / 4 + 1);
    }
    if (const auto* bitmap = std::get_if<DrawBitmap>(&operation)) {
        return mapped(bitmap->frame, 1);
    }
    if (const auto* glass = std::get_if<GlassRegion>(&operation)) {
        return mapped(glass->shape.boundingRect(), glassReach);
    }
    if (const auto* ring = std::get_if<FocusRing>(&operation)) {
        return mapped(ring->shape.boundingRect(), ring->width + 1);
    }
    return {};
}

DisplayListSurvey DisplayListSurvey::of(const ui::DisplayList& list, double scale) {
    DisplayListSurvey survey;
    struct Open {
        enum Kind { transform, clip, layer } kind;
        std::size_t index = 0;  // of a layer's push
        QRectF bounds;          // what a layer's content reaches
    };
    std::vector<QTransform> transforms = {QTransform::fromScale(scale, scale)};
    std::vector<Open> open;
    auto reach = [&open](const QRectF& bounds) {
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (it->kind == Open::layer) {
                it->bounds |= bounds;
                return;
            }
        }
    };
    for (std::size_t index = 0; index < list.operations.size(); ++index) {
        const auto& operation = list.operations[index];
        if (const auto* push = std::get_if<PushTransform>(&operation)) {
            transforms.push_back(toQt(push->transform) * transforms.back());
            open.push_back({Open::transform});
        } else if (std::holds_alternative<PushClip>(operation)) {
            transforms.push_back(transforms.back());
            open.push_back({Open::clip});
        } else if (std::holds_alternative<PushLayer>(operation)) {
            transforms.push_back(transforms.back());
            open.push_back({Open::layer, index, {}});
        } else if (std::holds_alternative<Pop>(operation)) {
            if (open.empty()) {
                continue;
            }
            const Open closed = open.back();
            open.pop_back();
            transforms.pop_back();
            if (closed.kind == Open::layer) {
                const QRectF spread = closed.bounds + effectSpread(std::get<PushLayer>(list.operations[closed.index]), scale);
                survey.layerBounds[closed.index] = spread;
                reach(spread);
            }
        } else {
            if (const auto* glass = std::get_if<GlassRegion>(&operation); glass && glass->containerId != 0) {
                survey.containers[glass->containerId].emplace_back(index, transforms.back());
            }
            reach(deviceBounds(operation, transforms.back()));
        }
    }
    for (const Open& unclosed : open) {
        if (unclosed.kind == Open::layer) {
            survey.layerBounds[unclosed.index] = unclosed.bounds + effectSpread(std::get<PushLayer>(list.operations[unclosed.index]), scale);
        }
    }
    return survey;
}

}  // namespace render
