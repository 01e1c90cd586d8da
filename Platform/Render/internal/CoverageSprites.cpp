/*
 * Renders a drawing once in colour, reduces it to a cropped alpha mask with a list of covered
 * runs, and later mixes a colour through that mask into a target image. A request rounds the
 * anchor, puts the fraction into the key and looks in the kept sprites, then in the keys seen
 * once; a second sighting draws on the reused canvas and stores the result. Blending is separate
 * from the cache: it takes the sprite and the anchor's whole pixel, which must come from the same
 * anchor and steps. Storing a sprite can empty the whole cache, so a returned pointer must be used
 * before the next request.
 */
#include "Platform/Render/internal/CoverageSprites.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Platform/Render/internal/Compositing.h"

namespace render {
namespace {

// Sprites are dropped all at once beyond this (a new screen: the old drawings will not come
// back soon); a busy screen needs a few megabytes.
constexpr std::size_t spriteByteBudget = 32u << 20;
// Drawings seen once are forgotten all at once beyond this many.
constexpr std::size_t sightingCapacity = 16384;

// The anchor rounded to the nearest step, split into a whole pixel and the steps beyond it.
// With no steps (0), the fraction is kept exactly.
struct Stepped {
    QPoint whole;
    QPointF fraction;
    std::uint64_t word = 0;  // the fraction as a key word
};

Stepped stepped(QPointF anchor, int steps) {
    Stepped result;
    if (steps <= 0) {
        result.whole = QPoint(int(std::floor(anchor.x())), int(std::floor(anchor.y())));
        result.fraction = anchor - QPointF(result.whole);
        // Fixed point with 30 fractional bits: a fraction below 1 rounds to at most 2^30, so y
        // stays within the low 32 bits and cannot run into x. A fraction of 0.25 becomes 2^28.
        const auto bits = [](double value) { return std::uint64_t(std::llround(value * double(1 << 30))); };
        result.word = bits(result.fraction.x()) << 32 | bits(result.fraction.y());
        return result;
    }
    int beyond[2] = {};
    const auto split = [steps, &beyond](double value, int axis) {
        // Rounding comes before splitting, so it can carry into the next pixel: with 4 steps, 2.9
        // gives 12 steps, which is pixel 3 and 0 beyond.
        const long long all = std::llround(value * steps);
        // Division truncates towards zero, so negative values are rounded down by hand to keep the
        // remainder in 0 to steps - 1. With 4 steps, -0.3 gives -1 step: pixel -1 and 3 beyond,
        // which is -0.25.
        const long long whole = all >= 0 ? all / steps : -((-all + steps - 1) / steps);
        beyond[axis] = int(all - whole * steps);
        return int(whole);
    };
    result.whole = QPoint(split(anchor.x(), 0), split(anchor.y(), 1));
    result.fraction = QPointF(double(beyond[0]) / steps, double(beyond[1]) / steps);
    // The step count is part of the word, so equal remainders under different step counts give
    // different keys.
    result.word = std::uint64_t(steps) << 48 | std::uint64_t(beyond[0]) << 24 | std::uint64_t(beyond[1]);
    return result;
}

// The smallest rectangle holding every pixel of a premultiplied ARGB32 image with any alpha
// (empty when none).
QRect coveredArea(const QImage& drawn) {
    const auto isClear = [](QRgb pixel) { return qAlpha(pixel) == 0; };
    int left = drawn.width();
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const QRgb* end = line + drawn.width();
        const QRgb* first = std::find_if_not(line, end, isClear);
        if (first == end) {
            continue;
        }
        // Searches backwards from the row's end. It must stop at `first` at the latest, since that
        // pixel has alpha; base() points one past the pixel found, hence the - 1.
        const QRgb* last =
            std::find_if_not(std::make_reverse_iterator(end), std::make_reverse_iterator(first), isClear).base() - 1;
        left = std::min(left, int(first - line));
        right = std::max(right, int(last - line));
        top = top < 0 ? y : top;
        bottom = y;
    }
    // This QRect constructor takes both corners as inside the rectangle, so a single covered pixel
    // gives a size of 1 by 1.
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The alpha of `area` of a premultiplied ARGB32 image, as an Alpha8 mask of its own.
QImage alphaOf(const QImage& drawn, const QRect& area) {
    QImage mask(area.size(), QImage::Format_Alpha8);
    for (int y = 0; y < area.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(drawn.constScanLine(area.top() + y)) + area.left();
        // Each row is addressed through scanLine because an Alpha8 image pads its rows to whole
        // 32-bit words.
        std::transform(source, source + area.width(), mask.scanLine(y),
                       [](QRgb pixel) { return uchar(qAlpha(pixel)); });
    }
    return mask;
}

// The painter mixes anti-aliased glyph edges over opaque pixels in a space of this gamma
// (the platform's font smoothing gamma).
constexpr double textGamma = 1.7;

struct GammaTables {
    std::array<std::uint16_t, 256> toLinear{};    // 8-bit component to 16-bit linear
    // Indexed by the top 12 bits of a 16-bit linear value: 65535 >> 4 is 4095, the last entry.
    std::array<std::uint8_t, 4096> fromLinear{};  // 12-bit linear to 8-bit component
    GammaTables() {
        for (int value = 0; value < 256; ++value) {
            toLinear[std::size_t(value)] = std::uint16_t(std::lround(std::pow(value / 255.0, textGamma) * 65535));
        }
        for (int value = 0; value < 4096; ++value) {
            fromLinear[std::size_t(value)] = std::uint8_t(std::lround(std::pow(value / 4095.0, 1 / textGamma) * 255));
        }
    }
};

const GammaTables& gammaTables() {
    static const GammaTables tables;
    return tables;
}

// An opaque colour over an opaque pixel at partial coverage, mixed in the gamma space.
QRgb gammaMixed(QRgb color, std::uint32_t coverage, QRgb beneath) {
    const GammaTables& tables = gammaTables();
    QRgb mixed = 0xff000000u;
    for (const int shift : {0, 8, 16}) {
        const std::uint32_t source = tables.toLinear[(color >> shift) & 0xffu];
        const std::uint32_t target = tables.toLinear[(beneath >> shift) & 0xffu];
        const std::uint32_t linear = (source * coverage + target * (255 - coverage)) / 255;
        mixed |= std::uint32_t(tables.fromLinear[linear >> 4]) << shift;
    }
    return mixed;
}

std::vector<CoverageSprites::Run> runsOf(const QImage& mask) {
    std::vector<CoverageSprites::Run> runs;
    const int width = mask.width();
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < width;) {
            if (line[x] == 0) {
                ++x;
                continue;
            }
            const bool isFull = line[x] == 255;
            int end = x + 1;
            // A run ends at an uncovered pixel or where full coverage turns partial or back. The
            // row 0, 128, 255, 255, 64 gives a partial run at 1, a full one of two at 2 and a
            // partial one at 4.
            while (end < width && line[end] != 0 && (line[end] == 255) == isFull) {
                ++end;
            }
            runs.push_back({y, x, end - x, isFull});
            x = end;
        }
    }
    return runs;
}

}  // namespace

std::size_t CoverageSprites::KeyHash::operator()(const Key& key) const {
    std::uint64_t hash = 1469598103934665603ull;
    for (const std::uint64_t word : key) {
        hash = (hash ^ word) * 1099511628211ull;
        // Multiplication carries differences only towards higher bits; the shift folds them back
        // into the low ones.
        hash ^= hash >> 29;
    }
    return std::size_t(hash);
}

// Shares its rounding with sprite(), so a carry into the next pixel shows up in both. Flooring the
// anchor instead would place such a sprite one pixel off.
QPoint CoverageSprites::wholePixelOf(QPointF anchor, int steps) { return stepped(anchor, steps).whole; }

const CoverageSprites::Sprite* CoverageSprites::sprite(Key key, QPointF anchor, int steps,
                                                       const std::array<int, 4>& reach, const Drawing& draw,
                                                       std::shared_ptr<const void> keptAlive) {
    const Stepped place = stepped(anchor, steps);
    // Overwrites whatever the caller left in the last word.
    key.back() = place.word;
    if (const auto found = sprites.find(key); found != sprites.end()) {
        // A null mask records a drawing found to cover nothing, so it is not rendered again at
        // each request.
        return found->second.mask.isNull() ? nullptr : &found->second;
    }
    if (sightings.size() >= sightingCapacity) {
        // Forgetting a sighting merely delays a mask: that drawing needs two more requests.
        sightings.clear();
    }
    if (sightings.insert(key).second) {
        return nullptr;
    }
    sightings.erase(key);
    // The fraction shifts the drawing right and down by less than a pixel, so the canvas needs
    // room beyond the reach itself.
    const int width = reach[0] + reach[2] + 2;
    const int height = reach[1] + reach[3] + 2;
    Sprite made;
    // Held even when the mask turns out empty: while the key is stored, the address in it cannot
    // pass to another object.
    made.keptAlive = std::move(keptAlive);
    if (width > 0 && height > 0) {
        // Drawn in colour and reduced to its alpha: the painter draws glyphs into colour images
        // from its glyph cache, and into alpha masks only as outlines, which look different.
        QImage drawn = canvas(width, height);
        // The canvas memory still holds the previous drawing.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(reach[0] + place.fraction.x(), reach[1] + place.fraction.y());
        draw(painter);
        painter.end();
        const QRect covered = coveredArea(drawn);
        if (!covered.isEmpty()) {
            made.mask = alphaOf(drawn, covered);
            // Relative to the anchor's whole pixel, which lies at (reach[0], reach[1]) on the
            // canvas: with a reach of 5 and 5, coverage starting at (3, 1) gives an offset of (-2,
            // -4).
            made.offset = covered.topLeft() - QPoint(reach[0], reach[1]);
            made.runs = runsOf(made.mask);
        }
    }
    const std::size_t size = std::size_t(made.mask.sizeInBytes()) + made.runs.size() * sizeof(Run) + sizeof(Sprite);
    // Checked before storing, so a sprite larger than the whole budget is still kept, alone, until
    // the next one is added.
    if (bytes + size > spriteByteBudget) {
        sprites.clear();
        bytes = 0;
    }
    bytes += size;
    // References into an unordered_map survive rehashing, so the pointer holds until the map is
    // cleared.
    const Sprite& stored = sprites.emplace(key, std::move(made)).first->second;
    return stored.mask.isNull() ? nullptr : &stored;
}

void CoverageSprites::blend(QImage& target, QPoint at, const Sprite& sprite, QRgb color, const QRect& bounds,
                            EdgeBlending edges) {
    const QRect whole = area(at, sprite);
    const QRect drawn = whole.intersected(bounds).intersected(target.rect());
    if (drawn.isEmpty() || color == 0) {
        return;
    }
    const bool isOpaque = qAlpha(color) == 255;
    const bool isGammaMixed = edges == EdgeBlending::text && isOpaque;
    // Taken once, before the loop: bits() detaches the image if its pixels are shared, so writes
    // do not reach other copies.
    uchar* const targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    const uchar* const maskBits = sprite.mask.constBits();
    const qsizetype maskStride = sprite.mask.bytesPerLine();
    for (const Run& run : sprite.runs) {
        const int y = whole.top() + run.y;
        const int left = std::max(whole.left() + run.start, drawn.left());
        // `right` is exclusive while QRect::right() is inclusive, hence the + 1. A run covering
        // columns 12 to 16, with `drawn` ending at column 14, gives 15 and so three pixels from
        // 12.
        const int right = std::min(whole.left() + run.start + run.length, drawn.right() + 1);
        if (y < drawn.top() || y > drawn.bottom() || left >= right) {
            continue;
        }
        QRgb* line = reinterpret_cast<QRgb*>(targetBits + y * targetStride) + left;
        const int length = right - left;
        if (run.isFull) {
            if (isOpaque) {
                std::fill_n(line, length, color);
            } else {
                Compositing::fillOver(line, length, color);
            }
            continue;
        }
        const uchar* coverage = maskBits + run.y * maskStride + (left - whole.left());
        for (int x = 0; x < length; ++x) {
            const std::uint32_t covered = coverage[x];
            // Tested per pixel, since the target may be opaque in some places and not in others;
            // the rest take the plain path, which keeps their alpha right.
            if (isGammaMixed && qAlpha(line[x]) == 255) {
                line[x] = gammaMixed(color, covered, line[x]);
            } else {
                // Scaling all four channels by the coverage keeps the colour premultiplied, as
                // over() needs. An opaque colour at coverage 128 gets alpha 128 and leaves 127/255
                // of the pixel beneath.
                line[x] = Compositing::over(Compositing::scaled(color, covered), line[x]);
            }
        }
    }
}

QImage CoverageSprites::canvas(int width, int height) {
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    if (canvasPixels.size() < pixels) {
        canvasPixels.resize(pixels);
    }
    // The image wraps this memory without owning it, so a later call that grows the buffer leaves
    // it dangling. Masks therefore copy their alpha out instead of keeping the canvas.
    return QImage(reinterpret_cast<uchar*>(canvasPixels.data()), width, height, qsizetype(width) * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

CoverageSprites& CoverageSprites::shared() {
    static CoverageSprites sprites;
    return sprites;
}

}  // namespace render
