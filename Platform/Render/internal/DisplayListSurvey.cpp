/*
 * Walks a display list once in drawing order and gathers what its layers and glass need to know
 * beforehand. Stacks of transforms, opacities and clips grow at each push and shrink at each Pop,
 * so their tops describe the operation at hand. A drawing operation becomes a device rectangle
 * that widens the innermost open layer; when that layer closes, its effects widen the result,
 * which then widens the layer around it. Texts, symbols and fills are matched by position against
 * the glass still open. Layer and label results are keyed by operation index, so they fit only the
 * list and scale surveyed.
 */
#include "Platform/Render/internal/DisplayListSurvey.h"

#include <QMarginsF>
#include <algorithm>
#include <optional>

#include "Platform/Render/internal/QtConversions.h"
#include "Platform/Render/internal/SpriteRecipes.h"
#include "Platform/UI/Glass.h"

namespace render {
namespace {

using namespace ui::display;

// How far a glass shape's shadow and rim reach beyond it, in points.
constexpr double glassReach = 20;

}  // namespace

// Blur and shadow each reach three times half their radius, in pixels, plus one pixel: a blur
// radius of 10 at scale 2 gives 3 * 10 * 2 / 2 + 1 = 31 on every side.
QMarginsF DisplayListSurvey::effectSpread(const PushLayer& layer, double scale) {
    double spread = 3 * layer.blurRadius * scale / 2 + 1;
    QMarginsF margins(spread, spread, spread, spread);
    if (layer.shadow) {
        const double reach = 3 * layer.shadow->radius * scale / 2 + 1;
        const double x = layer.shadow->x * scale;
        const double y = layer.shadow->y * scale;
        // An offset shadow reaches further on one side and less on the other, but no side falls
        // below the blur's own spread. Without blur, radius 8 and y 4 at scale 2 give a reach of
        // 25, so 17 above and 33 below; with y 20 the top would be -15 and stays 1.
        margins.setLeft(std::max(margins.left(), reach - x));
        margins.setRight(std::max(margins.right(), reach + x));
        margins.setTop(std::max(margins.top(), reach - y));
        margins.setBottom(std::max(margins.bottom(), reach + y));
    }
    return margins;
}

namespace {

// Whether a fill hides what lies beneath it (enough for a label on it to be read against it).
bool isSolid(const ui::Paint& paint) {
    if (paint.kind == ui::Paint::Kind::material) {
        return false;
    }
    if (paint.kind == ui::Paint::Kind::solid) {
        return paint.color.opacity >= 0.5;
    }
    // One faint stop is enough to let the glass show through, so a gradient from 0.9 to 0.4 is not
    // solid.
    return std::all_of(paint.stops.begin(), paint.stops.end(),
                       [](const ui::Paint::Stop& stop) { return stop.color.opacity >= 0.5; });
}

}  // namespace

// The margin is added before mapping, in the path's own units, so the transform scales the ink's
// reach along with the path. Under a rotation the result is the upright box around the turned one.
QRectF DisplayListSurvey::strokeBounds(const StrokePath& stroke, const QTransform& transform) {
    const double margin = SpriteRecipes::strokeReach(stroke.style, stroke.path) + 1;
    return transform.mapRect(SpriteRecipes::controlBounds(stroke.path).adjusted(-margin, -margin, margin, margin));
}

// Margins here are in the operation's own units and grow with the transform: a margin of 1 becomes
// 2 pixels at scale 2.
QRectF DisplayListSurvey::deviceBounds(const Operation& operation, const QTransform& transform) {
    auto mapped = [&transform](const ui::Rect& rect, double margin) {
        return transform.mapRect(toQt(rect).adjusted(-margin, -margin, margin, margin));
    };
    if (const auto* fill = std::get_if<FillPath>(&operation)) {
        return transform.mapRect(SpriteRecipes::controlBounds(fill->path).adjusted(-1, -1, 1, 1));
    }
    if (const auto* stroke = std::get_if<StrokePath>(&operation)) {
        return strokeBounds(*stroke, transform);
    }
    if (const auto* text = std::get_if<DrawText>(&operation)) {
        if (!text->layout) {
            return {};
        }
        // Glyphs may overhang their advances (italics, accents, swashes).
        const ui::Size size = text->layout->size;
        // A 100 by 20 text gets a margin of 20 / 2 + 4 = 14 on each side: 128 by 48 points, or 256
        // by 96 pixels at scale 2.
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
    // A null rectangle adds nothing when united with a layer's bounds.
    return {};
}

DisplayListSurvey DisplayListSurvey::of(const ui::DisplayList& list, double scale) {
    DisplayListSurvey survey;
    // One entry per push not yet popped. Transforms and clips are kept too, so that a Pop knows
    // what it closes.
    struct Open {
        enum Kind { transform, clip, layer } kind;
        std::size_t index = 0;  // of a layer's push
        QRectF bounds;          // what a layer's content reaches
    };
    // The three stacks start with a base entry and so stay one longer than `open`; their back() is
    // valid even outside every push.
    std::vector<QTransform> transforms = {QTransform::fromScale(scale, scale)};
    std::vector<double> opacities = {1};
    // What the clips open at each level let through: a layer covers only what of its content
    // shows, so content sliding past a clip does not change the layer's size every frame.
    std::vector<std::optional<QRectF>> clips = {std::nullopt};
    std::vector<Open> open;
    // Glass whose level is still open: labels drawn now may sit on it.
    struct OpenGlass {
        std::size_t index = 0;
        std::size_t depth = 0;  // of `open` when it was drawn
        QTransform transform;
        double opacity = 1;
        std::vector<QRectF> covers;                    // device bounds of the solid fills drawn over it since
        QRectF coversBounds;                           // all of them: most labels lie beyond, and need not try each
        std::vector<std::pair<QRectF, QColor>> veils;  // the faint ones, with their colour
        QRectF veilsBounds;
        QRectF bounds;  // of the glass's shape
    };
    std::vector<OpenGlass> glass;
    auto noteLabel = [&](const QRectF& frame, const std::vector<std::pair<ui::ResolvedColor, double>>& colors) {
        const QPointF center = transforms.back().map(frame.center());
        // A label beyond every glass belongs to none (most of a screen's).
        if (std::none_of(glass.begin(), glass.end(),
                         [&](const OpenGlass& open) { return open.bounds.contains(center); })) {
            return;
        }
        QColor veil = Qt::transparent;
        // Newest glass first, so the topmost one beneath the label's centre takes it, and a solid
        // fill on upper glass also hides the label from the glass below.
        for (auto it = glass.rbegin(); it != glass.rend(); ++it) {
            // A label on a solid fill (a badge on a card) is that fill's, not the glass's.
            if (it->coversBounds.contains(center) &&
                std::any_of(it->covers.begin(), it->covers.end(),
                            [&](const QRectF& cover) { return cover.contains(center); })) {
                return;
            }
            // Newest veil first, stopping at the first that shows. A veil found on upper glass is
            // kept when the search goes on to the glass beneath.
            for (auto faint = it->veils.rbegin();
                 it->veilsBounds.contains(center) && faint != it->veils.rend() && veil.alpha() == 0; ++faint) {
                if (faint->first.contains(center)) {
                    veil = faint->second;
                }
            }
            const auto& region = std::get<GlassRegion>(list.operations[it->index]);
            // The box is a cheap test before the exact outline. A centre in the cut-off corner of
            // a rounded shape passes the first and fails the second, and the search moves on.
            if (!it->transform.mapRect(toQt(region.shape.boundingRect())).contains(center) ||
                !it->transform.map(toQt(region.shape)).contains(center)) {
                continue;
            }
            std::vector<GlassLabel>& labels = survey.glassLabels[it->index];
            for (auto [color, weight] : colors) {
                // Layers around both glass and label dim them together, so only the opacity added
                // since the glass counts: glass at 0.5 and a label at 0.25 overall give 0.25 /
                // 0.5, turning a colour of 0.8 into 0.4.
                color.opacity = float(color.opacity * (it->opacity > 0 ? opacities.back() / it->opacity : 0));
                if (color.opacity > 0) {
                    labels.push_back({toQt(color), veil, weight});
                }
            }
            return;
        }
    };
    auto noteLabels = [&](const Operation& operation) {
        if (const auto* text = std::get_if<DrawText>(&operation); text && text->layout) {
            std::vector<std::pair<ui::ResolvedColor, double>> colors;
            for (const auto& run : text->layout->request.runs) {
                // Longer runs weigh more; a symbol weighs 1, as much as a run of length one.
                colors.emplace_back(run.color, double(run.text.size()));
            }
            noteLabel(QRectF(text->origin.x, text->origin.y, text->layout->size.width, text->layout->size.height),
                      colors);
        } else if (const auto* symbol = std::get_if<DrawSymbol>(&operation);
                   symbol && symbol->primary.kind == ui::Paint::Kind::solid) {
            noteLabel(toQt(symbol->frame), {{symbol->primary.color, 1.0}});
        }
    };
    // Widening the innermost layer is enough, since it passes its bounds outward when it closes.
    // Drawing outside every layer is not recorded.
    auto reach = [&open, &clips](const QRectF& bounds) {
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (it->kind == Open::layer) {
                it->bounds |= clips.back() ? bounds.intersected(*clips.back()) : bounds;
                return;
            }
        }
    };
    for (std::size_t index = 0; index < list.operations.size(); ++index) {
        const auto& operation = list.operations[index];
        if (const auto* push = std::get_if<PushTransform>(&operation)) {
            // Qt applies the left factor first, so a point goes through the pushed transform and
            // then the outer ones. Moving by 10 inside scale 2 takes x = 5 to 30; the other order
            // would give 20.
            transforms.push_back(toQt(push->transform) * transforms.back());
            opacities.push_back(opacities.back());
            clips.push_back(clips.back());
            open.push_back({Open::transform});
        } else if (const auto* clip = std::get_if<PushClip>(&operation)) {
            transforms.push_back(transforms.back());
            opacities.push_back(opacities.back());
            const QRectF shown = transforms.back().mapRect(toQt(clip->path.boundingRect())).adjusted(-1, -1, 1, 1);
            // Clips only narrow. Two that do not meet leave a null rectangle, which lets nothing
            // through, unlike an absent value, which means no clip at all.
            clips.push_back(clips.back() ? clips.back()->intersected(shown) : shown);
            open.push_back({Open::clip});
        } else if (const auto* layer = std::get_if<PushLayer>(&operation)) {
            transforms.push_back(transforms.back());
            opacities.push_back(opacities.back() * layer->opacity);
            clips.push_back(clips.back());
            open.push_back({Open::layer, index, {}});
            // Read before the insertion, so the first layer push gets 0, the next 1.
            const std::size_t ordinal = survey.layerOrdinals.size();
            survey.layerOrdinals[index] = ordinal;
        } else if (std::holds_alternative<Pop>(operation)) {
            // A Pop without a push is skipped; otherwise it would remove the base entries that
            // back() relies on.
            if (open.empty()) {
                continue;
            }
            const Open closed = open.back();
            open.pop_back();
            transforms.pop_back();
            opacities.pop_back();
            clips.pop_back();
            // Glass drawn with two pushes open goes once only one is left. Deeper glass always
            // lies later in the vector, so checking the back is enough.
            while (!glass.empty() && glass.back().depth > open.size()) {
                glass.pop_back();
            }
            if (closed.kind == Open::layer) {
                const QRectF spread = closed.bounds + DisplayListSurvey::effectSpread(
                                                          std::get<PushLayer>(list.operations[closed.index]), scale);
                survey.layerBounds[closed.index] = spread;
                // Must follow the pops above: the innermost open layer is now the enclosing one,
                // and the clip is the one outside the closed layer.
                reach(spread);
            }
        } else {
            if (const auto* region = std::get_if<GlassRegion>(&operation)) {
                // Id 0 stands for no container. Identity glass is still listed with its container,
                // though it takes no labels below.
                if (region->containerId != 0) {
                    survey.containers[region->containerId].emplace_back(index, transforms.back());
                }
                if (region->variant != ui::GlassVariant::identity) {
                    glass.push_back({index, open.size(), transforms.back(), opacities.back()});
                    glass.back().bounds = transforms.back().mapRect(toQt(region->shape.boundingRect()));
                }
            } else if (!glass.empty()) {
                noteLabels(operation);
                if (const auto* fill = std::get_if<FillPath>(&operation)) {
                    // The fill's whole box counts, whatever its outline, and is charged to the
                    // newest open glass.
                    const QRectF bounds = transforms.back().mapRect(toQt(fill->path.boundingRect()));
                    if (isSolid(fill->paint)) {
                        glass.back().covers.push_back(bounds);
                        glass.back().coversBounds |= bounds;
                    } else if (fill->paint.kind == ui::Paint::Kind::solid && fill->paint.color.opacity > 0) {
                        ui::ResolvedColor faint = fill->paint.color;
                        // Relative to the glass, like label colours: a 0.2 fill in a 0.5 layer
                        // over glass at 1 becomes a veil of 0.1. The lower limit keeps glass at
                        // opacity 0 from dividing by zero.
                        faint.opacity = float(faint.opacity * opacities.back() / std::max(glass.back().opacity, 1e-6));
                        glass.back().veils.emplace_back(bounds, toQt(faint));
                        glass.back().veilsBounds |= bounds;
                    }
                }
            }
            reach(deviceBounds(operation, transforms.back()));
        }
    }
    // Layers the list never pops get their bounds here, so each layer push has an entry.
    for (const Open& unclosed : open) {
        if (unclosed.kind == Open::layer) {
            survey.layerBounds[unclosed.index] =
                unclosed.bounds +
                DisplayListSurvey::effectSpread(std::get<PushLayer>(list.operations[unclosed.index]), scale);
        }
    }
    return survey;
}

}  // namespace render
