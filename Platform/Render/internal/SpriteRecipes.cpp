/*
 * Turns fill, stroke, symbol and text operations into recipes for masks drawn in white, or into
 * nothing when an operation does not suit one. Each builder first turns away unsuitable transforms
 * and paints, then fills in a key, an anchor, a reach and a drawing function. The key describes
 * the mask, scale included, but leaves out the colour, which travels beside it, so one mask can
 * serve several colours. Fills and strokes share a builder and differ in their key words, margin
 * and paint callback. The drawing functions refer back to the operation's own data, which must
 * therefore outlive them.
 */
#include "Platform/Render/internal/SpriteRecipes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>

#include "Platform/Render/internal/QtConversions.h"
#include "Platform/Render/internal/SymbolPainter.h"
#include "Platform/Render/internal/TextRequests.h"

namespace render {
namespace {

using namespace ui::display;

// Drawings larger than this (device pixels) draw through the painter: they are few, and a
// mask of their size would cost more memory than it saves time.
constexpr double largestArea = 512.0 * 512.0;

// Takes the low byte of key word 0, with flags such as even-odd or mirrored from bit 8 up, so the
// values must stay below 256.
enum class Kind : std::uint64_t { fill = 1, stroke, symbol, text };

// A length in sixteenths of a device pixel: finer than anything the eye or the anti-aliasing
// can tell apart.
std::uint64_t sixteenths(double value) { return std::uint64_t(std::llround(value * 16)); }

// The multiplication after the exclusive or makes the result depend on the order of the values, so
// swapped dash lengths hash differently. Overflow simply wraps, as the type is unsigned.
std::uint64_t mix(std::uint64_t hash, std::uint64_t value) { return (hash ^ value) * 1099511628211ull; }

QRgb premultiplied(const ui::ResolvedColor& color) { return qPremultiply(toQt(color).rgba()); }

// Scale and translation only; the scales of both axes as one key word.
std::optional<std::uint64_t> scaleWord(const QTransform& transform) {
    // The transform types are ordered by complexity, so anything above TxScale rotates, shears or
    // projects. Zero and negative scales are refused too, which keeps flipped drawing out and lets
    // the packing below assume positive numbers.
    if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0) {
        return std::nullopt;
    }
    // The extra factor of 64 makes the step 1/1024, since a scale needs finer steps than a length:
    // a scale of 2 becomes 2048 in each half of the word.
    return sixteenths(transform.m11() * 64) << 32 | sixteenths(transform.m22() * 64);
}

std::array<int, 4> reachOf(QSizeF deviceSize, double margin) {
    const int around = int(std::ceil(margin));
    return {around, around, int(std::ceil(deviceSize.width())) + around, int(std::ceil(deviceSize.height())) + around};
}

// The path's outline relative to `anchor`, in device pixels: its primitive when it has one,
// else a hash of its elements.
void addGeometry(CoverageSprites::Key& key, const ui::Path& path, QPointF anchor, const QTransform& transform) {
    // Fills key words 2 to 4 only; the caller sets the kind, scale and style words around them.
    const double scaleX = transform.m11();
    const double scaleY = transform.m22();
    const ui::Path::Primitive primitive = path.primitive();
    if (primitive != ui::Path::Primitive::none) {
        const ui::Rect& rect = path.primitiveRect();
        const double* radii = path.primitiveRadii();
        // Bit 16 marks a key made from a primitive and bit 17, set further down, one made from
        // elements, so the two forms cannot be taken for each other. The corner style sits from
        // bit 8, above the primitive.
        key[2] = std::uint64_t(primitive) | std::uint64_t(path.primitiveCornerStyle()) << 8 | 1ull << 16;
        // Only the size goes in, not the position, so equal primitives in different places can
        // share a mask.
        key[3] = sixteenths(rect.width() * scaleX) << 32 | sixteenths(rect.height() * scaleY);
        std::uint64_t corners = 0;
        for (int corner = 0; corner < 4; ++corner) {
            // Each radius gets 16 bits and is capped at 0xffff, so that a huge one cannot spill
            // into its neighbour. Four radii of 8 at scale 2 each give 8 * 2 * 16 = 256. The
            // smaller scale is enough here because key word 1 already holds both.
            corners =
                corners << 16 | std::min<std::uint64_t>(0xffff, sixteenths(radii[corner] * std::min(scaleX, scaleY)));
        }
        key[4] = corners;
        return;
    }
    std::uint64_t hash = 1469598103934665603ull;
    for (const ui::Path::Element& element : path.elements()) {
        hash = mix(hash, std::uint64_t(element.kind));
        for (const ui::Point& point : element.points) {
            hash = mix(hash,
                       sixteenths((point.x - anchor.x()) * scaleX) << 32 ^ sixteenths((point.y - anchor.y()) * scaleY));
        }
    }
    key[2] = 2ull << 16;
    key[3] = hash;
    // The element count backs up the hash, so paths of different lengths never share a key even if
    // their hashes collide.
    key[4] = path.elements().size();
}

// A recipe for a path filled or stroked in a solid paint; `margin` is how far ink may reach
// beyond the path's control points, in points.
std::optional<SpriteRecipe> shapeRecipe(const ui::Path& path, const ui::Paint& paint, const QTransform& transform,
                                        double margin, std::uint64_t kindWord, std::uint64_t styleWord,
                                        std::function<void(QPainter&, const QPainterPath&)> paintPath) {
    const std::optional<std::uint64_t> scale = scaleWord(transform);
    if (paint.kind != ui::Paint::Kind::solid || !scale) {
        return std::nullopt;
    }
    const QRectF bounds = SpriteRecipes::controlBounds(path);
    const QSizeF deviceSize(bounds.width() * transform.m11(), bounds.height() * transform.m22());
    // The area is that of the control bounds in device pixels, without the margin. A shape of 1024
    // by 256 is exactly at the limit and still gets a recipe.
    if (deviceSize.width() * deviceSize.height() > largestArea) {
        return std::nullopt;
    }
    SpriteRecipe recipe;
    recipe.anchor = bounds.topLeft();
    recipe.key[0] = kindWord;
    recipe.key[1] = *scale;
    recipe.key[5] = styleWord;
    addGeometry(recipe.key, path, recipe.anchor, transform);
    // The margin is in points, so it grows with the larger scale before a spare pixel is added: 2
    // points at scales 2 and 3 give 2 * 3 + 1 = 7 pixels on each side.
    recipe.reach = reachOf(deviceSize, margin * std::max(transform.m11(), transform.m22()) + 1);
    recipe.color = premultiplied(paint.color);
    const QPointF anchor = recipe.anchor;
    const double scaleX = transform.m11();
    const double scaleY = transform.m22();
    // The path is held by reference and nothing here keeps it alive, so the function must run
    // while the operation still exists. The painter applies the last call first: points move by
    // the anchor, then scale, which puts the anchor at the painter's origin. Swapping the two
    // calls would shift the drawing by an unscaled anchor.
    recipe.draw = [&path, anchor, scaleX, scaleY, paintPath = std::move(paintPath)](QPainter& painter) {
        painter.scale(scaleX, scaleY);
        painter.translate(-anchor);
        paintPath(painter, toQt(path));
    };
    return recipe;
}

// The cosine of the sharpest turn between consecutive lines of `path` (1: none), closing
// lines included; none when it has curves or a line of no length, whose turns are not read.
std::optional<double> leastTurnCosine(const ui::Path& path) {
    using Kind = ui::Path::Element::Kind;
    // The dot product of two unit directions is the cosine of the turn between them: 1 straight
    // on, 0 for a right angle, -1 for doubling back. The least value is thus the sharpest turn.
    double least = 1;
    std::optional<QPointF> start;      // of the subpath
    std::optional<QPointF> last;       // point reached
    std::optional<QPointF> direction;  // of the line into it
    std::optional<QPointF> firstLine;  // of the subpath's first line
    // Needs `last` to be set, which both callers check first. Returns false for a line of no
    // length, as it has no direction to compare.
    const auto turnInto = [&](QPointF next) {
        const QPointF along = next - *last;
        const double length = std::hypot(along.x(), along.y());
        if (length <= 0) {
            return false;
        }
        const QPointF unit = along / length;
        if (direction) {
            least = std::min(least, QPointF::dotProduct(*direction, unit));
        } else {
            firstLine = unit;
        }
        direction = unit;
        last = next;
        return true;
    };
    for (const ui::Path::Element& element : path.elements()) {
        switch (element.kind) {
            case Kind::move:
                // Lines of different subpaths do not join, so the directions are forgotten here.
                start = last = toQt(element.points[0]);
                direction.reset();
                firstLine.reset();
                break;
            case Kind::line:
                if (!last || !turnInto(toQt(element.points[0]))) {
                    return std::nullopt;
                }
                break;
            case Kind::close:
                // The closing line counts only when the subpath has not already returned to its
                // start; otherwise it would have no length and the whole path would be given up.
                if (last && direction && *last != *start && !turnInto(*start)) {
                    return std::nullopt;
                }
                // Closing also joins the last line to the first. In a square this is the fourth
                // right angle, with cosine 0.
                if (direction && firstLine) {
                    least = std::min(least, QPointF::dotProduct(*direction, *firstLine));
                }
                // Lines may follow a close without a move, and they continue from the subpath's
                // start.
                last = start;
                direction.reset();
                firstLine.reset();
                break;
            case Kind::quad:
            case Kind::cubic: return std::nullopt;
        }
    }
    return least;
}

}  // namespace

QRectF SpriteRecipes::controlBounds(const ui::Path& path) {
    if (path.primitive() != ui::Path::Primitive::none) {
        return toQt(path.primitiveRect());
    }
    constexpr double infinity = std::numeric_limits<double>::infinity();
    QPointF least(infinity, infinity);
    QPointF most(-infinity, -infinity);
    for (const ui::Path::Element& element : path.elements()) {
        // Only the points that the kind of element uses are read; a close has none, and the rest
        // of the array must not widen the box.
        const int points = element.kind == ui::Path::Element::Kind::close   ? 0
                           : element.kind == ui::Path::Element::Kind::cubic ? 3
                           : element.kind == ui::Path::Element::Kind::quad  ? 2
                                                                            : 1;
        std::for_each(element.points, element.points + points, [&](const ui::Point& point) {
            least = QPointF(std::min(least.x(), point.x), std::min(least.y(), point.y));
            most = QPointF(std::max(most.x(), point.x), std::max(most.y(), point.y));
        });
    }
    // With no points the extremes keep their infinities the wrong way round, which gives an empty
    // rectangle. A single point gives a box of no size at that point.
    return least.x() <= most.x() ? QRectF(least, most) : QRectF();
}

double SpriteRecipes::strokeReach(const ui::StrokeStyle& style, const ui::Path& path) {
    const double half = std::max(0.0, style.lineWidth) / 2;
    // A square cap's corners lie half the width along the line and half across it.
    const double capped = style.lineCap == ui::LineCap::square ? half * std::numbers::sqrt2 : half;
    const double* radii = path.primitiveRadii();
    // One square corner is enough to make a rounded rectangle count as mitred, hence the test of
    // all four radii.
    const bool isSmooth = path.primitive() == ui::Path::Primitive::ellipse ||
                          (path.primitive() == ui::Path::Primitive::roundedRect &&
                           std::all_of(radii, radii + 4, [](double radius) { return radius > 0; }));
    if (style.lineJoin != ui::LineJoin::miter || isSmooth) {
        return capped;
    }
    // The longest reach the miter limit allows, and the fallback whenever the turns are unknown: a
    // width of 4 with a limit of 10 gives 20.
    const double limited = std::max(capped, half * std::max(1.0, style.miterLimit));
    if (path.primitive() != ui::Path::Primitive::none) {
        return limited;
    }
    // Lines only: a miter's point lies half the width over the cosine of half the turn from
    // its corner, so the gentle turns of a curve drawn as lines (an arc) reach little further
    // than half the width.
    const std::optional<double> turn = leastTurnCosine(path);
    if (!turn) {
        return limited;
    }
    // The half-angle formula: a right angle has cosine 0, so this is the root of 1/2, about 0.707,
    // and a line of width 2 reaches 1 / 0.707, about 1.41, at its corners.
    const double halfTurnCosine = std::sqrt((1 + *turn) / 2);
    // Picks the smaller of the miter's own reach and the limited one. Comparing by multiplication
    // avoids dividing by zero when a line doubles back, where the cosine is 0 and the limited
    // reach is returned.
    return halfTurnCosine * limited > half ? std::max(capped, half / halfTurnCosine) : limited;
}

std::optional<SpriteRecipe> SpriteRecipes::of(const FillPath& fill, const QTransform& transform) {
    const bool isEvenOdd = fill.style.isEvenOdd;
    const bool isAntialiased = fill.style.isAntialiased;
    const std::uint64_t kind =
        std::uint64_t(Kind::fill) | std::uint64_t(isEvenOdd) << 8 | std::uint64_t(isAntialiased) << 9;
    // The callback takes its path by value because it has to set the fill rule on it. A fill stays
    // inside its control bounds, so its margin is 0.
    return shapeRecipe(fill.path, fill.paint, transform, 0, kind, 0,
                       [isEvenOdd, isAntialiased](QPainter& painter, QPainterPath path) {
                           path.setFillRule(isEvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
                           painter.setRenderHint(QPainter::Antialiasing, isAntialiased);
                           painter.fillPath(path, Qt::white);
                       });
}

std::optional<SpriteRecipe> SpriteRecipes::of(const StrokePath& stroke, const QTransform& transform) {
    const ui::StrokeStyle& style = stroke.style;
    // Style lengths go in unscaled, in points, which is enough because key word 1 holds the scale.
    // Whatever else comes to affect the pen must be mixed in as well, or strokes that look
    // different would share a mask.
    std::uint64_t styleWord = mix(sixteenths(style.lineWidth), sixteenths(style.miterLimit));
    styleWord = mix(styleWord, std::uint64_t(style.lineCap) << 8 | std::uint64_t(style.lineJoin));
    for (const double length : style.dash) {
        styleWord = mix(styleWord, sixteenths(length));
    }
    styleWord = mix(styleWord, sixteenths(style.dashPhase));
    const double margin = strokeReach(style, stroke.path);
    // The pen is built once and copied into the callback, in white so that the mask records
    // coverage only.
    const QPen pen = toQt(style, QBrush(Qt::white));
    return shapeRecipe(stroke.path, stroke.paint, transform, margin, std::uint64_t(Kind::stroke), styleWord,
                       [pen](QPainter& painter, const QPainterPath& path) { painter.strokePath(path, pen); });
}

std::optional<SpriteRecipe> SpriteRecipes::of(const DrawSymbol& symbol, const QTransform& transform) {
    const std::optional<std::uint64_t> scale = scaleWord(transform);
    if (symbol.primary.kind != ui::Paint::Kind::solid || !scale) {
        return std::nullopt;
    }
    const QRectF frame = toQt(symbol.frame);
    SpriteRecipe recipe;
    recipe.anchor = frame.topLeft();
    recipe.key[0] = std::uint64_t(Kind::symbol) | std::uint64_t(symbol.isMirrored) << 8;
    recipe.key[1] = *scale;
    recipe.key[2] = std::hash<std::string>{}(symbol.name);
    recipe.key[3] = sixteenths(frame.width() * transform.m11()) << 32 | sixteenths(frame.height() * transform.m22());
    recipe.key[4] = std::uint64_t(symbol.font.weight);
    const QSizeF deviceSize(frame.width() * transform.m11(), frame.height() * transform.m22());
    // Leaves room for ink outside the frame, a quarter of its height plus one pixel: a symbol 24
    // pixels high gets 7 on every side.
    recipe.reach = reachOf(deviceSize, deviceSize.height() / 4 + 1);
    recipe.color = premultiplied(symbol.primary.color);
    const double scaleX = transform.m11();
    const double scaleY = transform.m22();
    const int weight = int(symbol.font.weight);
    // The symbol is held by reference, so it must outlive this function. The frame is drawn at the
    // origin because its top-left corner is the anchor.
    recipe.draw = [&symbol, frame, scaleX, scaleY, weight](QPainter& painter) {
        painter.scale(scaleX, scaleY);
        SymbolPainter::paint(painter, symbol.name, QRectF(QPointF(0, 0), frame.size()), weight, QBrush(Qt::white),
                             symbol.isMirrored);
    };
    return recipe;
}

std::optional<SpriteRecipe> SpriteRecipes::of(const DrawText& text, const QTransform& transform) {
    const std::optional<std::uint64_t> scale = scaleWord(transform);
    if (!text.layout || !scale) {
        return std::nullopt;
    }
    const auto& runs = text.layout->request.runs;
    // The test for no runs must come first, since the comparison reads the front one.
    if (runs.empty() || !std::all_of(runs.begin(), runs.end(),
                                     [&runs](const ui::StyledRun& run) { return run.color == runs.front().color; })) {
        return std::nullopt;  // several colours draw through the painter
    }
    const ui::Size size = text.layout->size;
    const QSizeF deviceSize(size.width * transform.m11(), size.height * transform.m22());
    if (deviceSize.width() * deviceSize.height() > largestArea) {
        return std::nullopt;
    }
    std::shared_ptr<const ShapedText> shaped = shapedTextOf(*text.layout);
    if (shaped->hasColourGlyphs) {
        return std::nullopt;  // a sprite keeps coverage only, and would tint the emoji one colour
    }
    SpriteRecipe recipe;
    recipe.anchor = toQt(text.origin);
    recipe.steps = 0;  // the painter places glyphs from their exact positions
    recipe.edges = CoverageSprites::EdgeBlending::text;
    recipe.key[0] = std::uint64_t(Kind::text);
    recipe.key[1] = *scale;
    // The address stands for the whole shaped text, so it identifies it only while that object
    // lives; `keptAlive` below prevents another text from taking the same address in the meantime.
    recipe.key[2] = std::bit_cast<std::uintptr_t>(shaped.get());
    // Texts that share one shaped layout but raise their runs differently need separate masks, so
    // the baseline offsets are hashed in run order, in steps of 1/1024.
    std::uint64_t lifts = 0;
    for (const ui::StyledRun& run : runs) {
        lifts = mix(lifts, sixteenths(run.baselineOffset * 64));
    }
    recipe.key[3] = lifts;
    // Glyphs may overhang their advances (italics, accents, swashes).
    recipe.reach = reachOf(deviceSize, deviceSize.height() / 2 + 4 * std::max(transform.m11(), transform.m22()));
    recipe.color = premultiplied(runs.front().color);
    const double scaleX = transform.m11();
    const double scaleY = transform.m22();
    // The shaped text is held by a shared copy, but the runs by reference: they belong to the
    // layout's request, which must still exist when this draws. White replaces the runs' own
    // colour.
    recipe.draw = [&runs, shaped, scaleX, scaleY](QPainter& painter) {
        painter.scale(scaleX, scaleY);
        paintShapedText(painter, *shaped, runs, QColor(Qt::white));
    };
    // Must stay last, as the move empties `shaped`, which the key and the drawing function read
    // above.
    recipe.keptAlive = std::move(shaped);
    return recipe;
}

}  // namespace render
