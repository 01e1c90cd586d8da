#include "Platform/Render/internal/DisplayListPainter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Render/internal/BackdropBlur.h"
#include "Platform/Render/internal/BitmapCache.h"
#include "Platform/Render/internal/ClipSafety.h"
#include "Platform/Render/internal/Compositing.h"
#include "Platform/Render/internal/DisplayListSurvey.h"
#include "Platform/Render/internal/GlassPainter.h"
#include "Platform/Render/internal/GradientCache.h"
#include "Platform/Render/internal/MaterialPainter.h"
#include "Platform/Render/internal/PolygonFiller.h"
#include "Platform/Render/internal/QtConversions.h"
#include "Platform/Render/internal/ShadowCache.h"
#include "Platform/Render/internal/SpriteRecipes.h"
#include "Platform/Render/internal/SymbolPainter.h"
#include "Platform/Render/internal/TextRequests.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Glass.h"

namespace render {
namespace {

using namespace ui::display;

// A drawing surface: the frame, or a layer being drawn until its Pop. A layer covers only the
// device pixels its content reaches (`origin` is its top-left in frame pixels), so effects
// cost what the content covers rather than the whole frame.
struct Surface {
    QImage image;
    QPoint origin;
    std::unique_ptr<QPainter> painter;
    PushLayer layer;
    // Only the damaged pixels are drawn again, over what the surface showed before (the frame
    // in a partial update, or a kept layer).
    bool isDamageOnly = false;
    // Where the layer is kept once drawn, when it is kept.
    std::optional<std::size_t> keptAs;
    // A kept layer drawn again where damaged: the coverage it had, and its pixels there before,
    // so that a change leaving its silhouette as it was need not have it read whole again.
    std::optional<ShadowCache::Coverage> coverageBefore;
    QImage damagedBefore;
    QRect damagedArea;  // layer pixels
};

// Layers that cast a shadow, kept from frame to frame: when what changes lies inside one (a
// spinner on a card), only the damaged pixels of the kept layer are drawn again, and its
// shadow, cast by an unchanged silhouette, is found in the cache rather than blurred again.
// Keyed by the frame they were drawn for (its pixels' address), the layer's place among the
// list's layers, its frame pixels and the scale.
struct KeptLayerKey {
    const void* frame = nullptr;
    std::size_t ordinal = 0;
    QRect area;
    double scale = 0;
    auto tied() const { return std::tuple(frame, ordinal, area.x(), area.y(), area.width(), area.height(), scale); }
    bool operator<(const KeptLayerKey& other) const { return tied() < other.tied(); }
};

struct KeptLayer {
    QImage image;
    ShadowCache::Coverage coverage;
};

struct KeptLayers {
    // Beyond this many, all are dropped (a new screen).
    static constexpr std::size_t capacity = 64;
    std::map<KeptLayerKey, KeptLayer> images;
    std::vector<KeptLayerKey> keys;  // of the layers drawn by the current replay, by Surface::keptAs
    static KeptLayers& shared() {
        static KeptLayers kept;
        return kept;
    }
};

// A layer is kept when its pixels are what was drawn into it: no blur or colour change
// applied to them in place.
bool isKeepable(const PushLayer& layer) {
    return layer.shadow.has_value() && layer.blurRadius <= 0 && layer.saturation == 1 && layer.brightness == 0;
}

// Layers cover whole cells of this many frame pixels (a multiple of the shadow's reduction).
constexpr int layerGrid = 16;

class Replay {
public:
    // `damage` (frame pixels): only it is drawn again, over `reuse`, the frame drawn before.
    // `survey` is the list's at `scale`, made once for all the damaged areas of a frame.
    Replay(const ui::DisplayList& list, DisplayListSurvey& survey, ui::Size size, double scale, QImage reuse,
           const QColor& background, std::optional<QRect> damage = std::nullopt)
        : list(list), scale(scale), background(background), damage(damage), survey(survey) {
        const QSize pixels(std::max(1, int(std::ceil(size.width * scale))),
                           std::max(1, int(std::ceil(size.height * scale))));
        if (reuse.size() == pixels && reuse.format() == QImage::Format_ARGB32_Premultiplied) {
            reuse.setDevicePixelRatio(1);
            reused = std::move(reuse);
        } else {
            this->damage.reset();  // nothing to draw over: the whole frame
        }
        if (this->damage) {
            // The damaged pixels are drawn on their own small surface, the frame's pixels there
            // seen through an image of their own, so that nothing needs clipping to them: a clip
            // of the painter's would meet the views' clips, and Qt, intersecting the two, draws
            // their curves apart from how a whole frame draws them.
            frame = std::move(reused);
            const QRect area = *this->damage;
            QImage part(frame.bits() + std::ptrdiff_t(area.top()) * frame.bytesPerLine() + area.left() * 4,
                        area.width(), area.height(), frame.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
            part.fill(background);
            pushSurface(area, QTransform::fromScale(scale, scale), QPainterPath(), false, {}, false, std::move(part));
            surfaces.front()->isDamageOnly = true;
        } else {
            // A first operation that paints every pixel opaque leaves nothing of the old frame to clear.
            const bool isCoveredFirst =
                !list.operations.empty() && coversFrame(list.operations.front(), QRectF(QPointF(0, 0), QSizeF(pixels)));
            pushSurface(QRect(QPoint(0, 0), pixels), QTransform::fromScale(scale, scale), QPainterPath(), false, {},
                        !isCoveredFirst, std::move(reused));
        }
        frameIdentity = wholeFrame().constBits();
    }

    QImage run() {
        const bool hasGlass =
            std::any_of(list.operations.begin(), list.operations.end(),
                        [](const Operation& operation) { return std::holds_alternative<GlassRegion>(operation); });
        drawnSoFar().clear();
        KeptLayers::shared().keys.clear();
        for (std::size_t index = 0; index < list.operations.size(); ++index) {
            current = index;
            if (hasGlass) {
                noteDrawing();  // all of them: glass names what lies beneath it as a whole frame does
            }
            if (damage && !isDrawnAgain(index)) {
                continue;
            }
            std::visit([this](const auto& operation) { draw(operation); }, list.operations[index]);
        }
        while (surfaces.size() > 1) {
            popLayer();
        }
        surfaces.front()->painter->end();
        if (damage) {
            return std::move(frame);  // drawn through the damaged part's own image
        }
        forgetLayersNotDrawn();
        return std::move(surfaces.front()->image);
    }

private:
    enum class Push { transform, clip, layer };

    // The whole frame's pixels (those of the first surface, unless only a damaged part is drawn).
    const QImage& wholeFrame() const { return damage ? frame : surfaces.front()->image; }
    // Whether drawing is at the frame's level of a damaged part: glass and materials there read
    // the frame around the part.
    bool isInDamagedPart() const { return damage && surfaces.size() == 1; }

    // The pixels of the current surface that drawing past the painter may change: the damaged
    // area of the frame, or all of a layer (a layer reaches the frame through the painter).
    QRect directBounds() const {
        const Surface& top = *surfaces.back();
        const QRect all = top.image.rect();
        return damage && top.isDamageOnly ? all.intersected(damage->translated(-top.origin)) : all;
    }

    // Whether the operation at `index` draws in the damaged area; a layer or clip that does not
    // is passed over whole. Inside a layer that blurs or casts a shadow everything is drawn: what
    // lies outside spreads in.
    bool isDrawnAgain(std::size_t& index) {
        if (!surface().isDamageOnly) {
            return true;
        }
        const Operation& operation = list.operations[index];
        const QTransform toFrame =
            painter().transform() * QTransform::fromTranslate(surface().origin.x(), surface().origin.y());
        const auto* clip = std::get_if<PushClip>(&operation);
        const bool isClippedAway =
            clip != nullptr &&
            !toFrame.mapRect(toQt(clip->path.boundingRect())).adjusted(-1, -1, 1, 1).intersects(QRectF(*damage));
        if (std::holds_alternative<PushLayer>(operation) || isClippedAway) {
            if (!isClippedAway && survey.layerBounds[index].intersects(*damage)) {
                return true;
            }
            for (int depth = 0; index + 1 < list.operations.size();) {
                const Operation& inside = list.operations[++index];
                if (std::holds_alternative<Pop>(inside)) {
                    if (depth-- == 0) {
                        break;
                    }
                } else if (std::holds_alternative<PushTransform>(inside) || std::holds_alternative<PushClip>(inside) ||
                           std::holds_alternative<PushLayer>(inside)) {
                    ++depth;
                }
            }
            return false;
        }
        if (std::holds_alternative<PushTransform>(operation) || std::holds_alternative<PushClip>(operation) ||
            std::holds_alternative<Pop>(operation)) {
            return true;
        }
        if (!DisplayListSurvey::deviceBounds(operation, toFrame).intersects(*damage)) {
            return false;
        }
        const auto* stroke = std::get_if<StrokePath>(&operation);
        return stroke == nullptr || !isInsideStroke(*stroke, toFrame);
    }
    // Whether the damage lies in the hollow of a stroked rectangle, rounded rectangle or
    // ellipse, beyond the reach of its ink (a card's border around a spinner on it).
    bool isInsideStroke(const StrokePath& stroke, const QTransform& toFrame) const {
        if (stroke.path.primitive() == ui::Path::Primitive::none) {
            return false;
        }
        const int reach = int(std::ceil(SpriteRecipes::strokeReach(stroke.style, stroke.path) *
                                        std::max(std::abs(toFrame.m11()), std::abs(toFrame.m22())))) +
                          1;
        const std::vector<QRect> inside = ClipSafety::wholePixelsInside(stroke.path, toFrame);
        return std::any_of(inside.begin(), inside.end(), [&](const QRect& rect) {
            return rect.adjusted(reach, reach, -reach, -reach).contains(*damage);
        });
    }

    QPainter& painter() { return *surfaces.back()->painter; }
    Surface& surface() { return *surfaces.back(); }

    // `area` is in frame pixels; `transform` maps points to frame pixels.
    bool coversFrame(const Operation& operation, const QRectF& frame) const {
        const auto* fill = std::get_if<FillPath>(&operation);
        if (fill == nullptr || fill->path.primitive() != ui::Path::Primitive::rect ||
            !QTransform::fromScale(scale, scale).mapRect(toQt(fill->path.primitiveRect())).contains(frame)) {
            return false;
        }
        const ui::Paint& paint = fill->paint;
        const auto isOpaque = [](const ui::ResolvedColor& color) { return color.opacity >= 1; };
        switch (paint.kind) {
            case ui::Paint::Kind::solid: return isOpaque(paint.color);
            case ui::Paint::Kind::linearGradient:
            case ui::Paint::Kind::radialGradient:
            case ui::Paint::Kind::angularGradient:
                return !paint.stops.empty() &&
                       std::all_of(paint.stops.begin(), paint.stops.end(),
                                   [&](const ui::Paint::Stop& stop) { return isOpaque(stop.color); });
            case ui::Paint::Kind::material: break;
        }
        return false;
    }

    // `drawnBefore`: what the surface showed before, drawn over (else it starts cleared, when
    // `isCleared`).
    void pushSurface(const QRect& area, const QTransform& transform, const QPainterPath& clip, bool hasClip,
                     PushLayer layer, bool isCleared = true, QImage drawnBefore = {}) {
        // The painter holds the image's address: a surface never moves once painted on.
        QImage image = !drawnBefore.isNull()
                           ? std::move(drawnBefore)
                           : QImage(area.size().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
        auto made = std::make_unique<Surface>(Surface{std::move(image), area.topLeft(), nullptr, layer});
        if (isCleared) {
            made->image.fill(surfaces.empty() ? background : QColor(Qt::transparent));
        }
        made->painter = std::make_unique<QPainter>(&made->image);
        made->painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        made->painter->setTransform(transform * QTransform::fromTranslate(-area.left(), -area.top()));
        if (hasClip) {
            made->painter->setClipPath(clip);
        }
        surfaces.push_back(std::move(made));
    }

    // What lies beneath the current surface's pixels within `needed` (surface pixels): the
    // surface itself when it is the frame, else every surface below flattened under it (glass
    // in a layer samples the whole frame). Outside `needed` the pixels are left from earlier
    // flattening. The image is kept while layers of its size ask for it (glass in cards of one
    // size, drawn every frame): no new memory to fault in, and the frame copied row by row.
    const QImage& backdrop(const QRect& needed) {
        if (surfaces.size() == 1) {
            return surface().image;
        }
        const Surface& top = surface();
        static QImage flattened;
        if (flattened.size() != top.image.size()) {
            flattened = QImage(top.image.size(), QImage::Format_ARGB32_Premultiplied);
        }
        const QRect area = needed.intersected(flattened.rect());
        const QImage& frameBeneath = wholeFrame();  // what lies around a damaged part too
        const QRect fromFrame = area.intersected(frameBeneath.rect().translated(-top.origin));
        if (fromFrame != area) {
            QPainter(&flattened).fillRect(area, Qt::transparent);
        }
        for (int y = fromFrame.top(); y <= fromFrame.bottom(); ++y) {
            std::memcpy(
                flattened.scanLine(y) + std::ptrdiff_t(fromFrame.left()) * 4,
                frameBeneath.constScanLine(y + top.origin.y()) + std::ptrdiff_t(fromFrame.left() + top.origin.x()) * 4,
                std::size_t(fromFrame.width()) * 4);
        }
        QPainter flattening(&flattened);
        flattening.setClipRect(area);
        for (auto below = surfaces.begin() + 1; below != surfaces.end(); ++below) {
            flattening.drawImage((*below)->origin - top.origin, (*below)->image);
        }
        return flattened;
    }

    void draw(const PushTransform& operation) {
        painter().save();
        painter().setTransform(toQt(operation.transform), true);
        pushes.push_back(Push::transform);
    }
    void draw(const PushClip& operation) {
        painter().save();
        painter().setRenderHint(QPainter::Antialiasing, operation.isAntialiased);
        const QPainterPath clipPath = toQt(operation.path, operation.isEvenOdd);
        // A clip around all the damaged pixels of the surface cuts nothing drawn there: the
        // painter need not work it out.
        const std::vector<QRect> inside = surface().isDamageOnly
                                              ? ClipSafety::wholePixelsInside(operation.path, painter().transform())
                                              : std::vector<QRect>{};
        const QRect drawn = directBounds();
        if (std::none_of(inside.begin(), inside.end(), [&](const QRect& rect) { return rect.contains(drawn); })) {
            painter().setClipPath(clipPath, Qt::IntersectClip);
        }
        const QTransform toFrame =
            painter().transform() * QTransform::fromTranslate(surface().origin.x(), surface().origin.y());
        clips.push(operation.path, toFrame);
        viewClipStack.emplace_back(clipPath, toFrame);
        pushes.push_back(Push::clip);
    }
    void draw(const PushLayer& operation) {
        QPainter& parent = painter();
        const Surface& below = surface();
        // A layer's effects read all of its content, beyond a damaged part too.
        const QRect parentArea = isInDamagedPart() ? wholeFrame().rect() : QRect(below.origin, below.image.size());
        // On a grid of the frame's pixels: a layer whose content reaches a little further one
        // frame (a spinner turning) keeps its size, and so its kept pixels and shadow, and a
        // shadow, made at a reduced size in blocks from the layer's corner, falls the same.
        const QRect reached = survey.layerBounds[current].toAlignedRect();
        const auto down = [](int value) { return value - ((value % layerGrid) + layerGrid) % layerGrid; };
        const QRect gridded(QPoint(down(reached.left()), down(reached.top())),
                            QPoint(down(reached.right()) + layerGrid - 1, down(reached.bottom()) + layerGrid - 1));
        const QRect area = (reached.isEmpty() ? reached : gridded).intersected(parentArea);
        const QTransform frameTransform =
            parent.transform() * QTransform::fromTranslate(below.origin.x(), below.origin.y());
        if (isKeepable(operation) && !area.isEmpty()) {
            pushKeptLayer(area, frameTransform, operation);
        } else {
            pushSurface(area.isEmpty() ? QRect(parentArea.topLeft(), QSize(1, 1)) : area, frameTransform,
                        parent.clipPath(), parent.hasClipping(), operation);
            // What spreads (a blur) needs all of its content, whatever was damaged.
            surface().isDamageOnly = below.isDamageOnly && operation.blurRadius <= 0 && !operation.shadow;
        }
        pushes.push_back(Push::layer);
    }
    // A layer casting a shadow: drawn again only where damaged, over its kept pixels, when the
    // surface beneath is drawn so too and the layer was kept; else drawn whole (within the clips
    // of the views around it, not the damage) and kept.
    void pushKeptLayer(const QRect& area, const QTransform& frameTransform, const PushLayer& operation) {
        KeptLayers& kept = KeptLayers::shared();
        const KeptLayerKey key{frameIdentity, survey.layerOrdinals[current], area, scale};
        const Surface& below = surface();
        QImage image;
        ShadowCache::Coverage coverage;
        if (below.isDamageOnly) {
            if (const auto found = kept.images.find(key); found != kept.images.end()) {
                image = std::move(found->second.image);
                coverage = found->second.coverage;
                kept.images.erase(found);
            }
        }
        const bool isDamageOnly = !image.isNull();
        if (isDamageOnly) {
            const QRect damaged = damage->translated(-area.topLeft()).intersected(image.rect());
            QImage damagedBefore = image.copy(damaged);
            pushSurface(area, frameTransform, painter().clipPath(), painter().hasClipping(), operation, false,
                        std::move(image));
            surface().coverageBefore = coverage;
            surface().damagedBefore = std::move(damagedBefore);
            surface().damagedArea = damaged;
            // The damaged pixels start afresh, and only they are drawn: the rest is kept. (Clipped
            // by the painter here: its clip meets the views' clip as pixels, not as outlines.)
            QPainter& layer = painter();
            const QTransform transform = layer.transform();
            layer.resetTransform();
            layer.setClipRect(damage->translated(-area.topLeft()), Qt::IntersectClip);
            layer.setCompositionMode(QPainter::CompositionMode_Clear);
            layer.fillRect(damage->translated(-area.topLeft()), Qt::transparent);
            layer.setCompositionMode(QPainter::CompositionMode_SourceOver);
            layer.setTransform(transform);
        } else {
            pushSurface(area, frameTransform, QPainterPath(), false, operation);
            if (const std::optional<QPainterPath> clip = viewClips(); clip) {
                QPainter& layer = painter();
                const QTransform transform = layer.transform();
                layer.resetTransform();  // the clip is in frame pixels
                layer.setClipPath(clip->translated(-area.topLeft()));
                layer.setTransform(transform);
            }
        }
        surface().isDamageOnly = isDamageOnly;
        kept.keys.push_back(key);
        surface().keptAs = kept.keys.size() - 1;
    }
    // The clips the views pushed (not the damage), in frame pixels; none when there are none.
    std::optional<QPainterPath> viewClips() const {
        std::optional<QPainterPath> all;
        for (const auto& [path, toFrame] : viewClipStack) {
            const QPainterPath mapped = toFrame.map(path);
            all = all ? all->intersected(mapped) : mapped;
        }
        return all;
    }
    // After a whole frame, the layers kept for this frame are those it drew.
    void forgetLayersNotDrawn() {
        KeptLayers& kept = KeptLayers::shared();
        const std::set<KeptLayerKey> drawn(kept.keys.begin(), kept.keys.end());
        std::erase_if(kept.images, [&](const auto& entry) {
            return entry.first.frame == frameIdentity && !drawn.contains(entry.first);
        });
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
        if (push == Push::clip) {
            clips.pop();
            viewClipStack.pop_back();
        }
    }
    // The coverage of a layer drawn, as the shadow cache names it: a kept layer whose damaged
    // pixels cover as they did before covers as it did.
    static ShadowCache::Coverage coverageOf(const Surface& layer) {
        if (layer.coverageBefore) {
            bool isSame = true;
            const QRect& area = layer.damagedArea;
            for (int y = 0; y < area.height() && isSame; ++y) {
                const auto* now =
                    reinterpret_cast<const QRgb*>(layer.image.constScanLine(area.top() + y)) + area.left();
                const auto* before = reinterpret_cast<const QRgb*>(layer.damagedBefore.constScanLine(y));
                for (int x = 0; x < area.width(); ++x) {
                    isSame = isSame && qAlpha(now[x]) == qAlpha(before[x]);
                }
            }
            if (isSame) {
                return *layer.coverageBefore;
            }
        }
        return ShadowCache::coverageOf(layer.image);
    }
    void popLayer() {
        const std::unique_ptr<Surface> popped = std::move(surfaces.back());
        surfaces.pop_back();
        Surface& layer = *popped;
        layer.painter->end();
        if (layer.layer.blurRadius > 0) {
            BackdropBlur::blurInPlace(layer.image, layer.layer.blurRadius * scale / 2);
        }
        Compositing::adjustColors(layer.image, std::max(0.0, layer.layer.saturation),
                                  std::clamp(layer.layer.brightness, -1.0, 1.0));
        const QPoint at = layer.origin - surface().origin;
        const double opacity = std::clamp(layer.layer.opacity, 0.0, 1.0);
        const ShadowCache::Coverage coverage = layer.layer.shadow ? coverageOf(layer) : ShadowCache::Coverage();
        if (layer.keptAs) {
            KeptLayers& kept = KeptLayers::shared();
            if (kept.images.size() >= KeptLayers::capacity) {
                kept.images.clear();
            }
            kept.images[kept.keys[*layer.keptAs]] = {layer.image, coverage};  // shared, not copied
        }
        if (const auto& shadow = layer.layer.shadow) {
            const auto [cast, castAt] =
                ShadowCache::shadow(layer.image, shadow->radius * scale / 2, toQt(shadow->color), coverage);
            const QPoint offset(int(std::lround(shadow->x * scale)), int(std::lround(shadow->y * scale)));
            if (cast.image.isNull()) {
                // A layer covering nothing casts nothing.
            } else if (opacity >= 1) {
                drawOver(at + castAt + offset, cast.image, cast.runs);
            } else {
                drawOver(at + castAt + offset, cast.image, opacity);
            }
        }
        drawOver(at, layer.image, opacity);
    }

    // Blending by hand (what Compositing does on a frame with no clip) differs by a shade from
    // the painter's blending: in the damaged part of a frame, images are blended by hand as
    // well, so what is drawn again there equals what a whole frame shows.
    bool isClippedToDamageOnly(const QRect& area) const {
        return isInDamagedPart() && clips.isUnclipped(area.translated(surfaces.back()->origin));
    }
    void drawOver(QPoint at, const QImage& image, double opacity) {
        const QRect area = QRect(at, image.size());
        if (!isClippedToDamageOnly(area)) {
            Compositing::drawOver(painter(), at, image, opacity);
            return;
        }
        const QRect drawn = area.intersected(directBounds());
        if (drawn.isEmpty()) {
            return;
        }
        painter().setClipping(false);
        Compositing::drawOver(painter(), drawn.topLeft(), image.copy(drawn.translated(-at)), opacity);
        painter().setClipping(true);
    }
    void drawOver(QPoint at, const QImage& image, const std::vector<Compositing::Run>& runs) {
        const bool isPlain = painter().compositionMode() == QPainter::CompositionMode_SourceOver &&
                             painter().opacity() >= 1 && image.format() == QImage::Format_ARGB32_Premultiplied;
        if (isPlain && isClippedToDamageOnly(QRect(at, image.size()))) {
            Compositing::drawOver(surface().image, at, image, runs, directBounds());
            return;
        }
        Compositing::drawOver(painter(), at, image, runs);
    }

    // Blends the sprite of a one-colour drawing, when there is a recipe, a kept mask and no
    // clip cutting into it; else the caller draws through the painter.
    bool drawSprite(const std::optional<SpriteRecipe>& recipe) {
        if (!recipe || painter().opacity() < 1) {
            return false;
        }
        const QPointF anchor = painter().transform().map(recipe->anchor);
        const CoverageSprites::Sprite* sprite = CoverageSprites::shared().sprite(
            recipe->key, anchor, recipe->steps, recipe->reach, recipe->draw, recipe->keptAlive);
        if (sprite == nullptr) {
            return false;  // not kept (yet), or covering nothing
        }
        const QPoint at = CoverageSprites::wholePixelOf(anchor, recipe->steps);
        if (!clips.isUnclipped(CoverageSprites::area(at, *sprite).translated(surface().origin))) {
            return false;
        }
        CoverageSprites::blend(surface().image, at, *sprite, recipe->color, directBounds(), recipe->edges);
        return true;
    }

    // Fills an outline of many straight edges in one colour by hand, when no clip cuts into
    // it: the painter's rasteriser slows down sharply on such outlines (a map's coasts).
    bool drawPolygons(const FillPath& operation) {
        constexpr std::size_t fewestEdges = 48;
        const QTransform& transform = painter().transform();
        if (operation.paint.kind != ui::Paint::Kind::solid || !operation.style.isAntialiased ||
            transform.type() > QTransform::TxScale || operation.path.primitive() != ui::Path::Primitive::none ||
            operation.path.elements().size() < fewestEdges) {
            return false;
        }
        const std::optional<QRectF> extent = PolygonFiller::extentOfLines(operation.path, transform);
        if (!extent) {
            return false;
        }
        QImage& target = surface().image;
        const QRect area = PolygonFiller::area(*extent, target.rect());
        // A clip that the outline stays inside (a chart's line within its plot) cuts nothing,
        // even where its edge falls within a pixel.
        if (!clips.isUnclipped(area.translated(surface().origin)) &&
            !clips.holds(extent->translated(surface().origin))) {
            return false;
        }
        const QRgb color = Compositing::scaled(qPremultiply(toQt(operation.paint.color).rgba()),
                                               std::uint32_t(std::lround(painter().opacity() * 255)));
        PolygonFiller::fill(target, operation.path, transform, *extent, operation.style.isEvenOdd, color,
                            directBounds());
        return true;
    }

    // Strokes many thin straight lines in one colour by hand, when no clip cuts into them: the
    // painter outlines every segment's joins first, which takes long for thousands of them.
    // Only round caps and joins are drawn so (a map's rivers, a chart's line); other ends and
    // corners are the painter's.
    bool drawThinLines(const StrokePath& operation) {
        constexpr std::size_t fewestSegments = 48;
        constexpr double widestLine = 3;  // pixels
        const QTransform& transform = painter().transform();
        const double width = operation.style.lineWidth * transform.m11();
        if (operation.paint.kind != ui::Paint::Kind::solid || !operation.style.dash.empty() ||
            operation.style.lineCap != ui::LineCap::round || operation.style.lineJoin != ui::LineJoin::round ||
            transform.type() > QTransform::TxScale || transform.m11() != transform.m22() || !(width > 0) ||
            width > widestLine || operation.path.primitive() != ui::Path::Primitive::none ||
            operation.path.elements().size() < fewestSegments) {
            return false;
        }
        const std::optional<QRectF> extent = PolygonFiller::extentOfLines(operation.path, transform);
        if (!extent) {
            return false;
        }
        QImage& target = surface().image;
        const int reach = int(std::ceil(width));
        const QRect area = PolygonFiller::area(*extent, target.rect()).adjusted(-reach, -reach, reach, reach);
        if (!clips.isUnclipped(area.intersected(target.rect()).translated(surface().origin))) {
            return false;
        }
        const QRgb color = Compositing::scaled(qPremultiply(toQt(operation.paint.color).rgba()),
                                               std::uint32_t(std::lround(painter().opacity() * 255)));
        PolygonFiller::strokeThin(target, operation.path, transform, *extent, width, color, directBounds());
        return true;
    }

    // Fills by hand what an opaque one-colour rectangle or rounded rectangle covers whole of the
    // pixels drawn again, when no clip cuts into them: the painter sets its clip up and walks the
    // whole shape for every fill, however little of it is drawn (a card behind a spinner).
    bool drawOpaqueInterior(const FillPath& operation) {
        const ui::Path::Primitive primitive = operation.path.primitive();
        const QTransform& transform = painter().transform();
        if (!surface().isDamageOnly || operation.paint.kind != ui::Paint::Kind::solid ||
            operation.paint.color.opacity < 1 ||
            (primitive != ui::Path::Primitive::rect && primitive != ui::Path::Primitive::roundedRect) ||
            transform.type() > QTransform::TxScale || painter().opacity() < 1 ||
            painter().compositionMode() != QPainter::CompositionMode_SourceOver) {
            return false;
        }
        const QRectF device = transform.mapRect(toQt(operation.path.primitiveRect()));
        const QRect drawn = directBounds().intersected(device.toAlignedRect());
        if (drawn.isEmpty()) {
            return true;
        }
        const std::vector<QRect> covered = ClipSafety::wholePixelsInside(operation.path, transform);
        const bool isCovered =
            std::any_of(covered.begin(), covered.end(), [&](const QRect& inside) { return inside.contains(drawn); });
        if (!isCovered || !clips.isUnclipped(drawn.translated(surface().origin))) {
            return false;
        }
        // As the painter turns the colour into pixels, so a part drawn alone matches the whole.
        const std::uint32_t color = toQt(operation.paint.color).rgba64().toArgb32();
        QImage& target = surface().image;
        for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
            std::fill_n(reinterpret_cast<std::uint32_t*>(target.scanLine(y)) + drawn.left(), drawn.width(), color);
        }
        return true;
    }

    // Copies a large opaque gradient kept from earlier frames, when no clip cuts into it.
    bool drawKeptGradient(const FillPath& operation) {
        const QTransform& transform = painter().transform();
        if (operation.path.primitive() != ui::Path::Primitive::rect || transform.type() > QTransform::TxScale ||
            painter().opacity() < 1 || !GradientCache::isOpaqueGradient(operation.paint)) {
            return false;
        }
        const QRectF device = transform.mapRect(toQt(operation.path.primitiveRect()));
        if (device.height() <= Compositing::bandHeight) {
            return false;  // quick to compute again
        }
        const GradientCache::Pixels* kept =
            GradientCache::pixels(operation.paint, operation.path.primitiveRect(), transform);
        if (kept == nullptr || !clips.isUnclipped(QRect(kept->at, kept->image.size()).translated(surface().origin))) {
            return false;
        }
        drawOver(kept->at, kept->image, kept->runs);
        return true;
    }

    void draw(const FillPath& operation) {
        if (drawOpaqueInterior(operation) || drawPolygons(operation) ||
            drawSprite(SpriteRecipes::of(operation, painter().transform())) || drawKeptGradient(operation)) {
            return;
        }
        const QPainterPath path = toQt(operation.path, operation.style.isEvenOdd);
        painter().save();
        painter().setRenderHint(QPainter::Antialiasing, operation.style.isAntialiased);
        if (operation.paint.kind == ui::Paint::Kind::material) {
            fillWithMaterial(path, operation.paint);
        } else {
            const QBrush brush = toQt(operation.paint);
            const QRect area = painter().transform().mapRect(path.boundingRect()).toAlignedRect();
            Compositing::inBands(painter(), area, [&] { painter().fillPath(path, brush); });
        }
        painter().restore();
    }
    void fillWithMaterial(const QPainterPath& path, const ui::Paint& paint) {
        const double sigma = (4 + 2.5 * double(int(paint.material))) * scale;
        if (isInDamagedPart()) {
            const std::unique_ptr<QPainter> onFrame = framePainter();
            MaterialPainter::paint(*onFrame, frame, onFrame->transform().map(path), sigma, toQt(paint.color));
            return;
        }
        const QRect reach = painter().transform().mapRect(path.boundingRect()).toAlignedRect();
        MaterialPainter::paint(painter(), backdrop(BackdropBlur::sampledRegion(reach, sigma)),
                               painter().transform().map(path), sigma, toQt(paint.color));
    }
    // A painter on the whole frame in the state of the damaged part's: limited to the damage
    // and the views' clips, with the same transform.
    std::unique_ptr<QPainter> framePainter() {
        auto onFrame = std::make_unique<QPainter>(&frame);
        onFrame->setRenderHints(painter().renderHints());
        onFrame->setClipRect(*damage);
        for (const auto& [path, toFrame] : viewClipStack) {
            onFrame->setTransform(toFrame);
            onFrame->setClipPath(path, Qt::IntersectClip);
        }
        onFrame->setTransform(painter().transform() *
                              QTransform::fromTranslate(surface().origin.x(), surface().origin.y()));
        return onFrame;
    }

    void draw(const StrokePath& operation) {
        if (drawThinLines(operation) || drawSprite(SpriteRecipes::of(operation, painter().transform()))) {
            return;
        }
        // A small stroke in short bands: every antialiased edge pixel of a stroke is a span of
        // its own, and Qt hands a fill of more than 96 spans to its worker threads, whose waking
        // costs a spinner's frame more than its drawing. A large one is outlined once.
        constexpr int strokeBandHeight = 12;
        constexpr int mostBands = 8;
        const QPen pen = toQt(operation.style, toQt(operation.paint));
        const QPainterPath path = toQt(operation.path);
        const QRect area = DisplayListSurvey::strokeBounds(operation, painter().transform()).toAlignedRect();
        Compositing::inBands(
            painter(), area, [&] { painter().strokePath(path, pen); },
            area.height() > strokeBandHeight * mostBands ? area.height() : strokeBandHeight);
    }

    void draw(const DrawText& operation) {
        if (!operation.layout || drawSprite(SpriteRecipes::of(operation, painter().transform()))) {
            return;
        }
        painter().save();
        painter().translate(operation.origin.x, operation.origin.y);
        paintShapedText(painter(), *shapedTextOf(*operation.layout), operation.layout->request.runs);
        painter().restore();
    }

    void draw(const DrawSymbol& operation) {
        if (operation.renderingMode == ui::SymbolRenderingMode::palette && operation.secondary &&
            SymbolPainter::paintEnclosed(painter(), operation.name, toQt(operation.frame), operation.font.weight,
                                         toQt(operation.primary), toQt(*operation.secondary), operation.isMirrored)) {
            return;
        }
        if (drawSprite(SpriteRecipes::of(operation, painter().transform()))) {
            return;
        }
        SymbolPainter::paint(painter(), operation.name, toQt(operation.frame), operation.font.weight,
                             toQt(operation.primary), operation.isMirrored);
    }

    void draw(const DrawBitmap& operation) {
        if (!operation.bitmap || !operation.bitmap->isValid()) {
            return;
        }
        const std::optional<QBrush> tint = operation.tint ? std::optional<QBrush>(toQt(*operation.tint)) : std::nullopt;
        const QImage& drawn = BitmapCache::image(operation.bitmap, tint);
        const QRectF frame = toQt(operation.frame);
        const QRect area = painter().transform().mapRect(frame).toAlignedRect();
        Compositing::inBands(painter(), area, [&] { painter().drawImage(frame, drawn); });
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
            // At the frame's level of a damaged part, glass reads and draws on the whole frame.
            const QPoint origin = isInDamagedPart() ? QPoint() : surface().origin;
            const QTransform toSurface = QTransform::fromTranslate(-origin.x(), -origin.y());
            std::vector<GlassShape> shapes;
            QRectF reach;  // frame pixels
            for (const auto& [index, transform] : survey.containers[operation.containerId]) {
                shapes.push_back(glassShapeOf(index, transform * toSurface));
                reach |= DisplayListSurvey::deviceBounds(list.operations[index], transform);
            }
            paintGlass(shapes, operation.containerSpacing * scale, reach);
            return;
        }
        const QRectF reach = drawnSoFar().back().bounds;
        const QTransform toFrame =
            painter().transform() * QTransform::fromTranslate(surface().origin.x(), surface().origin.y());
        paintGlass({glassShapeOf(current, isInDamagedPart() ? toFrame : painter().transform())}, 0, reach);
    }
    // `shapes` are in the pixels of the surface glass draws on (the whole frame, at the frame's
    // level of a damaged part); `reach` is in frame pixels.
    void paintGlass(const std::vector<GlassShape>& shapes, double spacing, const QRectF& reach) {
        const std::uint64_t beneath = nameOfGlass(reach, shapes);
        if (isInDamagedPart()) {
            const std::unique_ptr<QPainter> onFrame = framePainter();
            const QRect area = reach.toAlignedRect().intersected(frame.rect());
            const std::optional<QRect> direct = clips.isUnclipped(area) ? std::optional<QRect>(*damage) : std::nullopt;
            GlassPainter::paint(*onFrame, frame, shapes, spacing, scale, direct, beneath);
            return;
        }
        const QRectF onSurface = reach.translated(-surface().origin);
        GlassPainter::paint(painter(), backdrop(readAround(onSurface)), shapes, spacing, scale,
                            unclippedArea(onSurface), beneath);
    }
    // The pixels glass reaching `reach` (with its shadow) reads: a little beyond its shadow,
    // three of its widest blur's sigmas.
    QRect readAround(const QRectF& reach) const {
        const double margin = 30 * scale;
        return reach.adjusted(-margin, -margin, margin, margin).toAlignedRect();
    }
    // The name of what lies beneath glass reaching `reach` (frame pixels, with its shadow),
    // noted for glass drawn later over it.
    std::uint64_t nameOfGlass(const QRectF& reach, const std::vector<GlassShape>& shapes) {
        NamedGlass named{reach, nameOfBeneath(readAround(reach)), {}};
        for (const GlassShape& shape : shapes) {
            for (const GlassLabel& label : shape.look.labels) {
                named.labels.insert(named.labels.end(),
                                    {double(label.color.rgba()), double(label.veil.rgba()), label.weight});
            }
        }
        namedGlass.push_back(std::move(named));
        return namedGlass.back().name;
    }
    // Where each drawing so far landed in the frame and under which transform: glass draws
    // from the blur it made last frame while the drawings within its reach are those it was
    // made from. Reused from frame to frame.
    struct Drawing {
        std::size_t index = 0;
        QRectF bounds;         // frame pixels
        QTransform transform;  // points to frame pixels
    };
    static std::vector<Drawing>& drawnSoFar() {
        static std::vector<Drawing> drawings;
        return drawings;
    }
    void noteDrawing() {
        const Operation& operation = list.operations[current];
        const QTransform transform =
            painter().transform() * QTransform::fromTranslate(surface().origin.x(), surface().origin.y());
        QRectF bounds;
        if (std::holds_alternative<Pop>(operation) || std::holds_alternative<PushTransform>(operation)) {
            return;  // nothing of their own: transforms are noted with each drawing
        }
        if (const auto* clip = std::get_if<PushClip>(&operation)) {
            bounds = transform.mapRect(toQt(clip->path.boundingRect()));
        } else if (std::holds_alternative<PushLayer>(operation)) {
            bounds = survey.layerBounds[current];
        } else {
            bounds = DisplayListSurvey::deviceBounds(operation, transform);
        }
        drawnSoFar().push_back({current, bounds, transform});
    }

    // A name for what lies within `reach` (frame pixels) before the glass now drawn: the name
    // it had when this glass was drawn last frame if every drawing there is as it was then,
    // else a new one. 0 (blur anew) beneath a material, whose look depends on its own backdrop.
    std::uint64_t nameOfBeneath(const QRectF& reach) {
        struct Beneath {
            std::vector<std::pair<Operation, QTransform>> drawings;
            std::vector<double> glassBeneath;  // what shows in glass drawn earlier within reach
            QSize frame;
            double scale = 0;
            QRgb background = 0;
            std::uint64_t name = 0;
        };
        static std::vector<Beneath> lastFrame;  // per glass drawn, in order
        static std::uint64_t names = 0;
        const std::size_t glassIndex = glassDrawn++;
        if (lastFrame.size() <= glassIndex) {
            lastFrame.resize(glassIndex + 1);
        }
        Beneath& remembered = lastFrame[glassIndex];
        const QSize frame = wholeFrame().size();
        bool isSame =
            remembered.frame == frame && remembered.scale == scale && remembered.background == background.rgba();
        std::size_t count = 0;
        const std::vector<Drawing>& drawings = drawnSoFar();
        for (std::size_t at = 0; at + 1 < drawings.size(); ++at) {  // the last is the glass itself
            const Drawing& drawing = drawings[at];
            if (!drawing.bounds.intersects(reach)) {
                continue;
            }
            const Operation& operation = list.operations[drawing.index];
            if (const auto* fill = std::get_if<FillPath>(&operation);
                fill != nullptr && fill->paint.kind == ui::Paint::Kind::material) {
                remembered.frame = {};
                return 0;
            }
            isSame = isSame && count < remembered.drawings.size() &&
                     remembered.drawings[count].second == drawing.transform &&
                     remembered.drawings[count].first == operation;
            ++count;
        }
        // Glass drawn earlier within reach shows what lies beneath it and takes its shade from
        // its labels, either perhaps beyond this reach.
        std::vector<double> glassBeneath;
        for (const NamedGlass& glass : namedGlass) {
            if (glass.reach.intersects(reach)) {
                glassBeneath.push_back(double(glass.name));
                glassBeneath.insert(glassBeneath.end(), glass.labels.begin(), glass.labels.end());
            }
        }
        if (isSame && count == remembered.drawings.size() && glassBeneath == remembered.glassBeneath &&
            remembered.name != 0) {
            return remembered.name;
        }
        remembered.glassBeneath = std::move(glassBeneath);
        // Copied over the drawings kept before, where they differ: a frame whose backdrop moved
        // changes a few of them, and copying into a kept drawing reuses its memory.
        std::size_t kept = 0;
        for (std::size_t at = 0; at + 1 < drawings.size(); ++at) {
            if (!drawings[at].bounds.intersects(reach)) {
                continue;
            }
            const Operation& operation = list.operations[drawings[at].index];
            if (kept == remembered.drawings.size()) {
                remembered.drawings.emplace_back(operation, drawings[at].transform);
            } else {
                auto& [keptOperation, keptTransform] = remembered.drawings[kept];
                if (keptOperation != operation) {
                    keptOperation = operation;
                }
                keptTransform = drawings[at].transform;
            }
            ++kept;
        }
        remembered.drawings.erase(remembered.drawings.begin() + std::ptrdiff_t(kept), remembered.drawings.end());
        remembered.frame = frame;
        remembered.scale = scale;
        remembered.background = background.rgba();
        remembered.name = ++names;
        return remembered.name;
    }

    // The surface's pixels glass may change (the damaged ones of the frame), when no clip cuts
    // into `reach` (surface pixels, glass with its shadow): glass then draws straight into the
    // surface, as it does in a scroll view.
    std::optional<QRect> unclippedArea(const QRectF& reach) {
        const QRect area = reach.toAlignedRect().intersected(surface().image.rect());
        if (!clips.isUnclipped(area.translated(surface().origin))) {
            return std::nullopt;
        }
        return directBounds();
    }
    GlassShape glassShapeOf(std::size_t index, const QTransform& transform) const {
        const auto& region = std::get<GlassRegion>(list.operations[index]);
        GlassShape shape;
        shape.path = transform.map(toQt(region.shape));
        const bool isAxisAligned = transform.type() <= QTransform::TxScale;
        const ui::Path::Primitive primitive = region.shape.primitive();
        const double* radii = region.shape.primitiveRadii();
        // Only boxes with one radius all round melt (uneven corners draw from their path).
        const bool hasEvenCorners = primitive != ui::Path::Primitive::roundedRect ||
                                    (radii[0] == radii[1] && radii[1] == radii[2] && radii[2] == radii[3]);
        shape.isRoundedBox = isAxisAligned && primitive != ui::Path::Primitive::none && hasEvenCorners;
        if (shape.isRoundedBox) {
            shape.box = transform.mapRect(toQt(region.shape.primitiveRect()));
            const ui::Rect& box = region.shape.primitiveRect();
            const double radius = primitive == ui::Path::Primitive::roundedRect ? radii[0]
                                  : primitive == ui::Path::Primitive::ellipse ? std::min(box.width(), box.height()) / 2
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
        if (const auto labels = survey.glassLabels.find(index); labels != survey.glassLabels.end()) {
            shape.look.labels = labels->second;
        }
        shape.look.isInteractive = region.isInteractive;
        shape.look.isHovered = region.isInteractive && region.isHovered;
        shape.look.isPressed = region.isInteractive && region.isPressed;
        return shape;
    }

    void draw(const FocusRing& operation) {
        QPen pen(toQt(operation.color), operation.width);
        pen.setJoinStyle(Qt::RoundJoin);
        painter().strokePath(toQt(operation.shape), pen);
    }

    const ui::DisplayList& list;
    double scale;
    QColor background;  // of the frame, beneath everything
    std::optional<QRect> damage;
    std::size_t current = 0;
    std::vector<std::unique_ptr<Surface>> surfaces;
    std::vector<Push> pushes;
    ClipSafety clips;
    std::vector<std::pair<QPainterPath, QTransform>> viewClipStack;  // the clips pushed, to frame pixels
    QImage reused;                                                   // the caller's image for the frame, when it fits
    QImage frame;                         // the whole frame, when only a damaged part of it is drawn
    const void* frameIdentity = nullptr;  // its pixels' address: layers are kept per frame
    DisplayListSurvey& survey;
    std::set<std::uint64_t> drawnContainers;
    std::size_t glassDrawn = 0;
    struct NamedGlass {
        QRectF reach;
        std::uint64_t name = 0;
        std::vector<double> labels;  // colours and weights
    };
    std::vector<NamedGlass> namedGlass;  // glass drawn so far
};

}  // namespace

QImage paintDisplayList(const ui::DisplayList& list, ui::Size size, double scale, QImage reuse,
                        const QColor& background, const std::vector<QRect>& damage) {
    const double pixelsPerPoint = scale > 0 ? scale : 1;
    DisplayListSurvey survey = DisplayListSurvey::of(list, pixelsPerPoint);
    if (damage.empty()) {
        return Replay(list, survey, size, pixelsPerPoint, std::move(reuse), background).run();
    }
    QImage frame = std::move(reuse);
    const QRect pixels(0, 0, std::max(1, int(std::ceil(size.width * pixelsPerPoint))),
                       std::max(1, int(std::ceil(size.height * pixelsPerPoint))));
    for (const QRect& area : damage) {
        if (const QRect drawn = area.intersected(pixels); !drawn.isEmpty() || frame.size() != pixels.size()) {
            frame = Replay(list, survey, size, pixelsPerPoint, std::move(frame), background, drawn).run();
        }
    }
    return frame;
}

}  // namespace render
