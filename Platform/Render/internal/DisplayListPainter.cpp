#include "Platform/Render/internal/DisplayListPainter.h"

#include "Platform/Render/internal/BackdropBlur.h"
#include "Platform/Render/internal/GlassPainter.h"
#include "Platform/Render/internal/QtConversions.h"
#include "Platform/Render/internal/SymbolPainter.h"
#include "Platform/Render/internal/TextRequests.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Glass.h"

#include <QPainter>

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace render {
namespace {

using namespace ui::display;

// A drawing surface: the frame, or a layer being drawn until its Pop.
struct Surface {
    QImage image;
    std::unique_ptr<QPainter> painter;
    PushLayer layer;
};

class Replay {
public:
    Replay(const ui::DisplayList& list, ui::Size size, double scale) : list(list), scale(scale) {
        const QSize pixels(std::max(1, int(std::ceil(size.width * scale))), std::max(1, int(std::ceil(size.height * scale))));
        pushSurface(pixels, QTransform::fromScale(scale, scale), QPainterPath(), false, {});
        collectContainers();
    }

    QImage run() {
        for (std::size_t index = 0; index < list.operations.size(); ++index) {
            std::visit([this](const auto& operation) { draw(operation); }, list.operations[index]);
        }
        while (surfaces.size() > 1) {
            popLayer();
        }
        surfaces.front()->painter->end();
        return std::move(surfaces.front()->image);
    }

private:
    enum class Push { transform, clip, layer };

    QPainter& painter() { return *surfaces.back()->painter; }
    QImage& image() { return surfaces.back()->image; }

    void pushSurface(QSize pixels, const QTransform& transform, const QPainterPath& clip, bool hasClip, PushLayer layer) {
        // The painter holds the image's address: a surface never moves once painted on.
        auto surface = std::make_unique<Surface>(Surface{QImage(pixels, QImage::Format_ARGB32_Premultiplied), nullptr, layer});
        surface->image.fill(Qt::transparent);
        surface->painter = std::make_unique<QPainter>(&surface->image);
        surface->painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        surface->painter->setTransform(transform);
        if (hasClip) {
            surface->painter->setClipPath(clip);
        }
        surfaces.push_back(std::move(surface));
    }

    void draw(const PushTransform& operation) {
        painter().save();
        painter().setTransform(toQt(operation.transform), true);
        pushes.push_back(Push::transform);
    }
    void draw(const PushClip& operation) {
        painter().save();
        painter().setRenderHint(QPainter::Antialiasing, operation.isAntialiased);
        painter().setClipPath(toQt(operation.path, operation.isEvenOdd), Qt::IntersectClip);
        pushes.push_back(Push::clip);
    }
    void draw(const PushLayer& operation) {
        QPainter& parent = painter();
        pushSurface(image().size(), parent.transform(), parent.clipPath(), parent.hasClipping(), operation);
        pushes.push_back(Push::layer);
    }
    void draw(const Pop&) {
        if (pushes.empty()) {
            return;  // an unmatched Pop draws nothing rather than unwinding the frame
        }
        const Push push = pushes.back();
        pushes.pop_back();
        if (push == Push::layer) {
            popLayer();
        } else {
            painter().restore();
        }
    }
    void popLayer() {
        const std::unique_ptr<Surface> popped = std::move(surfaces.back());
        surfaces.pop_back();
        Surface& layer = *popped;
        layer.painter->end();
        if (layer.layer.blurRadius > 0) {
            BackdropBlur::blurInPlace(layer.image, layer.layer.blurRadius * scale / 2);
        }
        painter().save();
        painter().resetTransform();
        if (const auto& shadow = layer.layer.shadow) {
            QImage cast = shadow->radius > 0 ? BackdropBlur::blurred(layer.image, layer.image.rect(), shadow->radius * scale / 2)
                                             : layer.image;
            QPainter tint(&cast);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(cast.rect(), toQt(shadow->color));
            tint.end();
            painter().setOpacity(std::clamp(layer.layer.opacity, 0.0, 1.0));
            painter().drawImage(QPointF(shadow->x * scale, shadow->y * scale), cast);
        }
        painter().setOpacity(std::clamp(layer.layer.opacity, 0.0, 1.0));
        painter().drawImage(0, 0, layer.image);
        painter().restore();
    }

    void draw(const FillPath& operation) {
        const QPainterPath path = toQt(operation.path, operation.style.isEvenOdd);
        painter().save();
        painter().setRenderHint(QPainter::Antialiasing, operation.style.isAntialiased);
        if (operation.paint.kind == ui::Paint::Kind::material) {
            fillWithMaterial(path, operation.paint);
        } else {
            painter().fillPath(path, toQt(operation.paint));
        }
        painter().restore();
    }
    // A backdrop material: what is beneath, blurred, under the material's tint.
    void fillWithMaterial(const QPainterPath& path, const ui::Paint& paint) {
        const QPainterPath device = painter().transform().map(path);
        const QRect area = device.boundingRect().toAlignedRect().intersected(image().rect());
        if (area.isEmpty()) {
            return;
        }
        const double sigma = (4 + 2.5 * double(int(paint.material))) * scale;
        const QImage blurred = BackdropBlur::blurred(image(), area, sigma);
        painter().save();
        painter().resetTransform();
        painter().setClipPath(device, Qt::IntersectClip);
        painter().drawImage(area.topLeft(), blurred);
        painter().fillPath(device, toQt(paint.color));
        painter().restore();
    }

    void draw(const StrokePath& operation) {
        painter().strokePath(toQt(operation.path), toQt(operation.style, toQt(operation.paint)));
    }

    void draw(const DrawText& operation) {
        if (!operation.layout) {
            return;
        }
        const auto shaped = shapedTextOf(*operation.layout);
        const auto& runs = operation.layout->request.runs;
        painter().save();
        painter().translate(operation.origin.x, operation.origin.y);
        for (const ShapedLine& line : shaped->lines) {
            for (const GlyphSpan& span : line.spans) {
                const std::size_t run = std::size_t(span.runIndex);
                const double lift = run < runs.size() ? runs[run].baselineOffset : 0;
                painter().setPen(run < runs.size() ? toQt(runs[run].color) : QColor(Qt::black));
                painter().drawGlyphRun(QPointF(0, -lift), span.glyphs);
            }
        }
        painter().restore();
    }

    void draw(const DrawSymbol& operation) {
        SymbolPainter::paint(painter(), operation.name, toQt(operation.frame), operation.font.weight,
                             toQt(operation.primary), operation.isMirrored);
    }

    void draw(const DrawBitmap& operation) {
        if (!operation.bitmap || !operation.bitmap->isValid()) {
            return;
        }
        const ui::Bitmap& bitmap = *operation.bitmap;
        QImage pixels(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width * 4, QImage::Format_RGBA8888);
        QImage drawn = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (operation.tint) {
            QPainter tint(&drawn);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(drawn.rect(), toQt(*operation.tint));
        }
        painter().drawImage(toQt(operation.frame), drawn);
    }

    void draw(const GlassRegion& operation) {
        if (operation.variant == ui::GlassVariant::identity) {
            return;  // glass switched off: the content draws as it is
        }
        if (operation.containerId != 0) {
            if (drawnContainers.contains(operation.containerId)) {
                return;  // drawn with the container's first shape
            }
            drawnContainers.insert(operation.containerId);
            std::vector<GlassShape> shapes;
            for (const auto& [index, transform] : containers[operation.containerId]) {
                shapes.push_back(glassShapeOf(std::get<GlassRegion>(list.operations[index]), transform));
            }
            GlassPainter::paint(painter(), image(), shapes, operation.containerSpacing * scale, scale);
            return;
        }
        GlassPainter::paint(painter(), image(), {glassShapeOf(operation, painter().transform())}, 0, scale);
    }
    GlassShape glassShapeOf(const GlassRegion& region, const QTransform& transform) const {
        GlassShape shape;
        shape.path = transform.map(toQt(region.shape));
        const bool isAxisAligned = transform.type() <= QTransform::TxScale;
        const ui::Path::Primitive primitive = region.shape.primitive();
        shape.isRoundedBox = isAxisAligned && primitive != ui::Path::Primitive::none;
        if (shape.isRoundedBox) {
            shape.box = transform.mapRect(toQt(region.shape.primitiveRect()));
            const double* radii = region.shape.primitiveRadii();
            const double radius = primitive == ui::Path::Primitive::roundedRect ? radii[0]
                                  : primitive == ui::Path::Primitive::ellipse
                                      ? std::min(region.shape.primitiveRect().width(), region.shape.primitiveRect().height()) / 2
                                      : 0;
            shape.cornerRadius = radius * std::abs(transform.m11());
        } else {
            shape.box = shape.path.boundingRect();
        }
        shape.look.isClear = region.variant == ui::GlassVariant::clear;
        if (region.tint) {
            shape.look.tint = toQt(*region.tint);
        }
        shape.look.isDark = region.colorScheme == ui::ColorScheme::dark;
        shape.look.isHovered = region.isInteractive && region.isHovered;
        shape.look.isPressed = region.isInteractive && region.isPressed;
        return shape;
    }

    void draw(const FocusRing& operation) {
        QPen pen(toQt(operation.color), operation.width);
        pen.setJoinStyle(Qt::RoundJoin);
        painter().strokePath(toQt(operation.shape), pen);
    }

    // The device transform of every glass region of a container, found before drawing so a
    // container's shapes can melt together when its first one is drawn.
    void collectContainers() {
        std::vector<QTransform> stack = {QTransform::fromScale(scale, scale)};
        for (std::size_t index = 0; index < list.operations.size(); ++index) {
            const auto& operation = list.operations[index];
            if (const auto* push = std::get_if<PushTransform>(&operation)) {
                stack.push_back(toQt(push->transform) * stack.back());
            } else if (std::holds_alternative<PushClip>(operation) || std::holds_alternative<PushLayer>(operation)) {
                stack.push_back(stack.back());
            } else if (std::holds_alternative<Pop>(operation)) {
                if (stack.size() > 1) {
                    stack.pop_back();
                }
            } else if (const auto* glass = std::get_if<GlassRegion>(&operation); glass && glass->containerId != 0) {
                containers[glass->containerId].emplace_back(index, stack.back());
            }
        }
    }

    const ui::DisplayList& list;
    double scale;
    std::vector<std::unique_ptr<Surface>> surfaces;
    std::vector<Push> pushes;
    std::map<std::uint64_t, std::vector<std::pair<std::size_t, QTransform>>> containers;
    std::set<std::uint64_t> drawnContainers;
};

}  // namespace

QImage paintDisplayList(const ui::DisplayList& list, ui::Size size, double scale) {
    return Replay(list, size, scale > 0 ? scale : 1).run();
}

}  // namespace render
