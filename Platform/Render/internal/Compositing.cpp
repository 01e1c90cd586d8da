/*
 * Blends premultiplied ARGB32 pixels straight into an image's memory, and goes through the painter
 * where its state rules that out. The painter overloads ask `plainTarget` for the raw image and,
 * when they get none, draw the source with `drawImage` in horizontal bands. The run overloads take
 * a list made beforehand by `runsOf` from the same source, so repeated drawing skips clear pixels
 * and copies opaque ones without testing each again. Positions are device pixels on both routes.
 * The row blends do four pixels at a time under SSE2 and finish the rest singly.
 */
#include "Platform/Render/internal/Compositing.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render {
namespace {

#if defined(__SSE2__)
// Each 16-bit channel (0...255) times the 16-bit factor beside it / 255, rounded as `scaled` rounds.
inline __m128i scaledChannels(__m128i channels, __m128i factors) {
    // Divides by 255 without a division: with t = product + 128, (t + (t >> 8)) >> 8 is the
    // rounded quotient. For 200 times 128, t is 25728, plus 100 is 25828, and the shift gives 100
    // (25600 / 255 is 100.4). The largest case, 255 times 255, reaches 65407, so unsigned 16 bits
    // suffice.
    __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, factors), _mm_set1_epi16(0x80));
    product = _mm_add_epi16(product, _mm_srli_epi16(product, 8));
    return _mm_srli_epi16(product, 8);
}

// Four premultiplied pixels times one factor each, given per channel in 16 bits (low and high
// pair), plus `added`.
inline __m128i scaledPlus(__m128i pixels, __m128i lowFactors, __m128i highFactors, __m128i added) {
    // Bytes are widened to 16 bits so the products fit, then packed back. The final byte addition
    // wraps instead of saturating, so the caller's factors must leave room: over a pixel of alpha
    // 128 the factor is 127, and 255 beneath becomes 127, plus at most 128 makes 255.
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = scaledChannels(_mm_unpacklo_epi8(pixels, zero), lowFactors);
    const __m128i high = scaledChannels(_mm_unpackhi_epi8(pixels, zero), highFactors);
    return _mm_add_epi8(_mm_packus_epi16(low, high), added);
}

// 255 minus the alpha of each pixel, in every 16-bit channel of that pixel.
inline __m128i uncoveredOf(__m128i channels) {
    // Alpha is the highest of a pixel's four channels, index 3, and the two shuffles copy it
    // across the low and the high pixel.
    const __m128i alphas =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_sub_epi16(_mm_set1_epi16(255), alphas);
}
#endif

}  // namespace

void Compositing::fillOver(std::uint32_t* line, int length, std::uint32_t color) {
    // `color` must be premultiplied, or the sums below could overflow a channel into its
    // neighbour. One colour means one factor for the whole line; an opaque colour makes it 0 and
    // simply replaces the pixels.
    const std::uint32_t uncovered = 255 - (color >> 24);
    int x = 0;
#if defined(__SSE2__)
    const __m128i factors = _mm_set1_epi16(short(uncovered));
    const __m128i added = _mm_set1_epi32(int(color));
    for (; x + 4 <= length; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(line + x);
        _mm_storeu_si128(at, scaledPlus(_mm_loadu_si128(at), factors, factors, added));
    }
#endif
    // Takes the last one to three pixels, or the whole line without SSE2.
    for (; x < length; ++x) {
        line[x] = color + scaled(line[x], uncovered);
    }
}

void Compositing::runOver(std::uint32_t* line, const std::uint32_t* from, int length) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // Unlike in `fillOver`, each source pixel brings its own alpha, so the factors are worked out
    // anew for every four. Loads and stores are the unaligned kind because a run may start at any
    // column.
    for (; x + 4 <= length; x += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        auto* at = reinterpret_cast<__m128i*>(line + x);
        const __m128i lowFactors = uncoveredOf(_mm_unpacklo_epi8(source, zero));
        const __m128i highFactors = uncoveredOf(_mm_unpackhi_epi8(source, zero));
        _mm_storeu_si128(at, scaledPlus(_mm_loadu_si128(at), lowFactors, highFactors, source));
    }
#endif
    for (; x < length; ++x) {
        line[x] = over(from[x], line[x]);
    }
}

void Compositing::adjustColors(QImage& image, double saturation, double brightness) {
    // Saturation 1 with brightness 0 changes nothing, and an image in another format is left as it
    // is.
    if ((saturation == 1 && brightness == 0) || image.format() != QImage::Format_ARGB32_Premultiplied) {
        return;
    }
    // Rec. 709 luminance weights of red, green and blue, applied to the stored components.
    const float amount = float(saturation);
    const float lift = float(brightness);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 0) {
                continue;
            }
            const float channels[3] = {float(qRed(pixel)), float(qGreen(pixel)), float(qBlue(pixel))};
            const float luminance = 0.2126f * channels[0] + 0.7152f * channels[1] + 0.0722f * channels[2];
            int adjusted[3];
            for (int channel = 0; channel < 3; ++channel) {
                // Premultiplied: the grey and the brightness both scale with the coverage.
                const float value = luminance + (channels[channel] - luminance) * amount + lift * float(alpha);
                // No channel may exceed alpha in a premultiplied pixel, hence the upper bound.
                // With saturation 0, an opaque pure red of 200 has luminance 42.5 and becomes 43
                // in all three channels.
                adjusted[channel] = std::clamp(int(value + 0.5f), 0, alpha);
            }
            line[x] = qRgba(adjusted[0], adjusted[1], adjusted[2], alpha);
        }
    }
}

QImage* Compositing::plainTarget(QPainter& painter) {
    // The cast yields null for a device that isn't a QImage. The painter's transform isn't tested,
    // so callers must place their pixels in device coordinates.
    auto* target = dynamic_cast<QImage*>(painter.device());
    const bool isPlain = target != nullptr && !painter.hasClipping() &&
                         target->format() == QImage::Format_ARGB32_Premultiplied &&
                         painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() >= 1;
    return isPlain ? target : nullptr;
}

void Compositing::inBands(QPainter& painter, const QRect& area, const std::function<void()>& draw, int rows) {
    const QTransform transform = painter.transform();
    // Under rotation or shear a band of device rows is no upright rectangle in logical
    // coordinates, so everything is drawn in one go.
    if (transform.type() > QTransform::TxScale) {
        draw();
        return;
    }
    // Only what the clip and the device let through (a damaged part of a frame) is drawn band by
    // band: a large shape drawn again for a small change need not be walked in every band it covers.
    const QRect device(QPoint(0, 0), QSize(painter.device()->width(), painter.device()->height()));
    // `clipBoundingRect` is in logical coordinates, so it is mapped to the device and rounded
    // outwards to keep partly covered pixels.
    const QRect visible =
        (painter.hasClipping() ? area.intersected(transform.mapRect(painter.clipBoundingRect()).toAlignedRect()) : area)
            .intersected(device);
    if (visible.isEmpty()) {
        return;
    }
    if (visible.height() <= rows) {
        draw();
        return;
    }
    const QTransform toLogical = transform.inverted();
    // `draw` runs once per band and must draw the same each time; `rows` must be positive, being
    // the step. A height of 100 with 64 rows gives bands of 64 and 36.
    for (int top = visible.top(); top <= visible.bottom(); top += rows) {
        const QRect band(visible.left(), top, visible.width(), std::min(rows, visible.bottom() + 1 - top));
        // Each band needs its own save and restore: clips intersect, so the previous band's would
        // leave the next one empty.
        painter.save();
        painter.setClipRect(toLogical.mapRect(QRectF(band)), Qt::IntersectClip);
        draw();
        painter.restore();
    }
}

void Compositing::drawOver(QPainter& painter, QPoint at, const QImage& source, double opacity) {
    QImage* target = source.format() == QImage::Format_ARGB32_Premultiplied ? plainTarget(painter) : nullptr;
    if (target == nullptr) {
        painter.save();
        // `at` is in device pixels, as on the direct route, and `inBands` then sees an identity
        // transform.
        painter.resetTransform();
        painter.setOpacity(painter.opacity() * opacity);
        inBands(painter, QRect(at, source.size()), [&] { painter.drawImage(at, source); });
        painter.restore();
        return;
    }
    const QRect area = QRect(at, source.size()).intersected(target->rect());
    // Opacity becomes a factor from 0 to 255, 0.5 giving 128; one that rounds to 0 draws nothing.
    const std::uint32_t factor = std::uint32_t(std::clamp(opacity, 0.0, 1.0) * 255 + 0.5);
    if (area.isEmpty() || factor == 0) {
        return;
    }
    uchar* const targetBits = target->bits();
    const qsizetype targetStride = target->bytesPerLine();
    const uchar* const sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    const int width = area.width();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(targetBits + y * targetStride) + area.left();
        const auto* from =
            reinterpret_cast<const std::uint32_t*>(sourceBits + (y - at.y()) * sourceStride) + (area.left() - at.x());
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = from[x];
            if (pixel == 0) {
                continue;
            }
            if (factor == 255 && pixel >= 0xff000000u) {
                // An opaque run replaces what is beneath: copy it whole.
                int end = x + 1;
                while (end < width && from[end] >= 0xff000000u) {
                    ++end;
                }
                std::memcpy(line + x, from + x, std::size_t(end - x) * sizeof(std::uint32_t));
                // The loop's own increment then lands on `end`.
                x = end - 1;
                continue;
            }
            if (factor != 255) {
                pixel = scaled(pixel, factor);
            }
            line[x] = over(pixel, line[x]);
        }
    }
}

std::vector<Compositing::Run> Compositing::runsOf(const QImage& image) {
    std::vector<Run> runs;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        return runs;
    }
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < width;) {
            if (line[x] == 0) {
                ++x;
                continue;
            }
            const bool isOpaque = line[x] >= 0xff000000u;
            int end = x + 1;
            // A run ends at a clear pixel or where opacity changes: two clear, three opaque and
            // one translucent pixel give runs at 2 (length 3) and 5 (length 1).
            while (end < width && line[end] != 0 && (line[end] >= 0xff000000u) == isOpaque) {
                ++end;
            }
            runs.push_back({y, x, end - x, isOpaque});
            x = end;
        }
    }
    return runs;
}

void Compositing::drawOver(QPainter& painter, QPoint at, const QImage& source, const std::vector<Run>& runs) {
    QImage* target = source.format() == QImage::Format_ARGB32_Premultiplied ? plainTarget(painter) : nullptr;
    // The runs are of no use to the painter, so the whole source is drawn.
    if (target == nullptr) {
        drawOver(painter, at, source);
        return;
    }
    drawOver(*target, at, source, runs, target->rect());
}

void Compositing::drawOver(QImage& target, QPoint at, const QImage& source, const std::vector<Run>& runs,
                           const QRect& clip) {
    // Formats aren't tested here, and `clip` alone bounds the writes, so it must lie within
    // `target`.
    uchar* const targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    const uchar* const sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    for (const Run& run : runs) {
        const int y = at.y() + run.y;
        const int left = std::max(at.x() + run.start, clip.left());
        // `right` is exclusive while `clip.right()` is inclusive. A run at 2 of length 8 drawn at
        // 10 spans 12 to 20; a clip starting at 15 leaves five pixels, read from source column 5.
        const int right = std::min(at.x() + run.start + run.length, clip.right() + 1);
        if (y < clip.top() || y > clip.bottom() || left >= right) {
            continue;
        }
        auto* line = reinterpret_cast<std::uint32_t*>(targetBits + y * targetStride) + left;
        const auto* from = reinterpret_cast<const std::uint32_t*>(sourceBits + run.y * sourceStride) + (left - at.x());
        if (run.isOpaque) {
            std::memcpy(line, from, std::size_t(right - left) * sizeof(std::uint32_t));
            continue;
        }
        runOver(line, from, right - left);
    }
}

}  // namespace render
