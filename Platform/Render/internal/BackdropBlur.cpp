#include "Platform/Render/internal/BackdropBlur.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render {
namespace {

// Blurring works on four floats per pixel (premultiplied, 0...255) so that the rounding of
// three passes at a reduced size loses no ink.
using Pixels = std::vector<float>;

// One box blur of `radius` along each row of a width-by-height buffer of `Channels` floats
// per pixel, written transposed (rows become columns) so the next call blurs along the other
// axis with the same cache-friendly row walk. Pixels beyond the ends repeat the end pixels.
template <int Channels>
void boxBlurRowsTransposed(const Pixels& source, Pixels& target, int width, int height, int radius) {
    const float scale = 1.0f / float(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const float* row = source.data() + std::size_t(y) * std::size_t(width) * Channels;
        float sums[Channels] = {};
        for (int offset = -radius; offset <= radius; ++offset) {
            const float* pixel = row + std::size_t(std::clamp(offset, 0, width - 1)) * Channels;
            for (int channel = 0; channel < Channels; ++channel) {
                sums[channel] += pixel[channel];
            }
        }
        for (int x = 0; x < width; ++x) {
            float* out = target.data() + (std::size_t(x) * std::size_t(height) + std::size_t(y)) * Channels;
            const float* entering = row + std::size_t(std::min(x + radius + 1, width - 1)) * Channels;
            const float* leaving = row + std::size_t(std::max(x - radius, 0)) * Channels;
            for (int channel = 0; channel < Channels; ++channel) {
                out[channel] = sums[channel] * scale;
                sums[channel] += entering[channel] - leaving[channel];
            }
        }
    }
}

template <int Channels>
void blurBuffer(Pixels& pixels, int width, int height, double sigma) {
    Pixels scratch(pixels.size());
    for (int boxWidth : BackdropBlur::boxWidths(sigma)) {
        const int radius = (boxWidth - 1) / 2;
        if (radius <= 0) {
            continue;
        }
        boxBlurRowsTransposed<Channels>(pixels, scratch, width, height, radius);
        boxBlurRowsTransposed<Channels>(scratch, pixels, height, width, radius);
    }
}

// Averages factor-by-factor blocks of `source` (image coordinates, repeating the image's edge
// pixels outside it) into a small buffer.
Pixels gathered(const QImage& image, const QRect& source, int factor, int smallWidth, int smallHeight) {
    const QRect inside = source.intersected(image.rect());
    // Source columns in block order, clamped to the image: block b reads columns[b * factor + k].
    std::vector<int> columns(static_cast<std::size_t>(smallWidth * factor));
    for (int x = 0; x < smallWidth * factor; ++x) {
        columns[std::size_t(x)] = std::clamp(source.left() + std::min(x, source.width() - 1), inside.left(), inside.right());
    }
    Pixels small(std::size_t(smallWidth) * std::size_t(smallHeight) * 4);
    std::vector<std::uint32_t> sums(std::size_t(smallWidth) * 4);
    for (int blockRow = 0; blockRow < smallHeight; ++blockRow) {
        std::fill(sums.begin(), sums.end(), 0u);
        const int rows = std::min(factor, source.height() - blockRow * factor);
        for (int row = 0; row < rows; ++row) {
            const int y = std::clamp(source.top() + blockRow * factor + row, inside.top(), inside.bottom());
            const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            const int* column = columns.data();
            std::uint32_t* sum = sums.data();
            for (int block = 0; block < smallWidth; ++block, sum += 4) {
                for (int step = 0; step < factor; ++step) {
                    const std::uint32_t pixel = line[*column++];
                    sum[0] += pixel & 0xffu;
                    sum[1] += (pixel >> 8) & 0xffu;
                    sum[2] += (pixel >> 16) & 0xffu;
                    sum[3] += pixel >> 24;
                }
            }
        }
        // The last block of a row may repeat the edge column to fill up; weigh it as a whole block.
        const float scale = 1.0f / float(rows * factor);
        float* out = small.data() + std::size_t(blockRow) * std::size_t(smallWidth) * 4;
        for (std::size_t index = 0; index < sums.size(); ++index) {
            out[index] = float(sums[index]) * scale;
        }
    }
    return small;
}

std::vector<std::uint32_t> packed(const Pixels& pixels) {
    std::vector<std::uint32_t> result(pixels.size() / 4);
    for (std::size_t index = 0; index < result.size(); ++index) {
        const float* pixel = pixels.data() + index * 4;
        const float alpha = std::clamp(pixel[3], 0.0f, 255.0f);
        std::uint32_t value = std::uint32_t(alpha + 0.5f) << 24;
        for (int channel = 0; channel < 3; ++channel) {
            value |= std::uint32_t(std::clamp(pixel[channel], 0.0f, alpha) + 0.5f) << (channel * 8);
        }
        result[index] = value;
    }
    return result;
}

// (a * weightA + b * weightB) / 256, rounded, for all four 8-bit channels at once; the
// weights sum to 256. Rounding matters: truncating at every step loses faint ink.
inline std::uint32_t interpolate(std::uint32_t a, std::uint32_t weightA, std::uint32_t b, std::uint32_t weightB) {
    std::uint32_t low = (a & 0xff00ffu) * weightA + (b & 0xff00ffu) * weightB + 0x800080u;
    low = (low >> 8) & 0xff00ffu;
    std::uint32_t high = ((a >> 8) & 0xff00ffu) * weightA + ((b >> 8) & 0xff00ffu) * weightB + 0x800080u;
    high &= 0xff00ff00u;
    return high | low;
}

// Bilinear enlargement that keeps block centres where they were (pixel x of the large image
// sits at (x + 0.5) / factor - 0.5 in the small one), written into `target` rows.
void upsampleInto(const std::vector<std::uint32_t>& small, int smallWidth, int smallHeight, int factor, QImage& target,
                  QPoint offset) {
    struct Tap {
        int first;
        int second;
        std::uint32_t weight;  // of the second, 0...256
    };
    auto tapsFor = [factor](int count, int start, int limit) {
        std::vector<Tap> taps(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index) {
            const double at = std::clamp((index + start + 0.5) / factor - 0.5, 0.0, double(limit - 1));
            const int first = int(at);
            taps[std::size_t(index)] = {first, std::min(first + 1, limit - 1), std::uint32_t(std::lround((at - first) * 256))};
        }
        return taps;
    };
    const std::vector<Tap> columns = tapsFor(target.width(), offset.x(), smallWidth);
    const std::vector<Tap> rows = tapsFor(target.height(), offset.y(), smallHeight);
    std::vector<std::uint32_t> blended(static_cast<std::size_t>(smallWidth));
    const int width = target.width();
    for (int y = 0; y < target.height(); ++y) {
        const Tap& row = rows[std::size_t(y)];
        const std::uint32_t* top = small.data() + std::size_t(row.first) * std::size_t(smallWidth);
        const std::uint32_t* bottom = small.data() + std::size_t(row.second) * std::size_t(smallWidth);
        for (int x = 0; x < smallWidth; ++x) {
            blended[std::size_t(x)] = interpolate(top[x], 256 - row.weight, bottom[x], row.weight);
        }
        auto* line = reinterpret_cast<std::uint32_t*>(target.scanLine(y));
        int x = 0;
#if defined(__SSE2__)
        // Two pixels at a time, each channel in 16 bits: the same sums and rounding.
        const __m128i zero = _mm_setzero_si128();
        const __m128i half = _mm_set1_epi16(0x80);
        for (; x + 1 < width; x += 2) {
            const Tap& left = columns[std::size_t(x)];
            const Tap& right = columns[std::size_t(x) + 1];
            const __m128i firsts = _mm_unpacklo_epi8(
                _mm_set_epi32(0, 0, int(blended[std::size_t(right.first)]), int(blended[std::size_t(left.first)])), zero);
            const __m128i seconds = _mm_unpacklo_epi8(
                _mm_set_epi32(0, 0, int(blended[std::size_t(right.second)]), int(blended[std::size_t(left.second)])), zero);
            const __m128i secondWeights = _mm_set_epi16(short(right.weight), short(right.weight), short(right.weight), short(right.weight),
                                                        short(left.weight), short(left.weight), short(left.weight), short(left.weight));
            const __m128i firstWeights = _mm_sub_epi16(_mm_set1_epi16(256), secondWeights);
            __m128i sum = _mm_add_epi16(_mm_mullo_epi16(firsts, firstWeights), _mm_mullo_epi16(seconds, secondWeights));
            sum = _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(line + x), _mm_packus_epi16(sum, zero));
        }
#endif
        for (; x < width; ++x) {
            const Tap& column = columns[std::size_t(x)];
            line[x] = interpolate(blended[std::size_t(column.first)], 256 - column.weight, blended[std::size_t(column.second)],
                                  column.weight);
        }
    }
}

// The largest power of two that leaves the small image's blur at least two pixels wide.
int downsamplingFor(double sigma) {
    int factor = 1;
    while (factor < 4 && sigma / (factor * 2) >= 2) {
        factor *= 2;
    }
    return factor;
}

}  // namespace

std::array<int, 3> BackdropBlur::boxWidths(double sigma) {
    // Three successive boxes of widths w or w + 2 have the variance of the Gaussian (each box of
    // width w adds (w^2 - 1) / 12).
    if (!(sigma > 0.3)) {
        return {1, 1, 1};
    }
    constexpr int passes = 3;
    const double ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0) {
        --lower;
    }
    const double lowerCount =
        std::round((12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes) / (-4.0 * lower - 4));
    std::array<int, 3> widths{};
    for (int pass = 0; pass < passes; ++pass) {
        widths[std::size_t(pass)] = pass < lowerCount ? lower : lower + 2;
    }
    return widths;
}

void BackdropBlur::blurInPlace(QImage& image, double sigma) {
    if (image.isNull()) {
        return;
    }
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    Pixels pixels = gathered(image, image.rect(), 1, image.width(), image.height());
    blurBuffer<4>(pixels, image.width(), image.height(), sigma);
    const std::vector<std::uint32_t> result = packed(pixels);
    for (int y = 0; y < image.height(); ++y) {
        std::copy_n(result.begin() + std::ptrdiff_t(y) * image.width(), image.width(),
                    reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    }
}

QImage BackdropBlur::shadow(const QImage& image, double sigma, const QColor& color) {
    if (image.isNull()) {
        return {};
    }
    const QImage source = image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = source.width();
    const int height = source.height();
    // A soft shadow loses nothing at a reduced size; it can be sampled down sooner than a
    // backdrop, whose colours show detail.
    const int factor = sigma >= 8 ? 4 : sigma >= 2 ? 2 : 1;
    const int smallWidth = (width + factor - 1) / factor;
    const int smallHeight = (height + factor - 1) / factor;
    Pixels alpha(std::size_t(smallWidth) * std::size_t(smallHeight));
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        float* row = alpha.data() + std::size_t(y / factor) * std::size_t(smallWidth);
        for (int x = 0; x < width; ++x) {
            row[x / factor] += float(qAlpha(line[x]));
        }
    }
    const float blockArea = float(factor * factor);
    for (float& value : alpha) {
        value /= blockArea;
    }
    blurBuffer<1>(alpha, smallWidth, smallHeight, sigma / factor);
    // Three transposing passes per axis leave the buffer in its first orientation. The shadow
    // colour at each of the 256 coverages, premultiplied.
    std::array<QRgb, 256> shades{};
    for (int coverage = 0; coverage < 256; ++coverage) {
        const double covered = coverage / 255.0 * color.alphaF();
        shades[std::size_t(coverage)] = qRgba(int(color.redF() * covered * 255 + 0.5), int(color.greenF() * covered * 255 + 0.5),
                                              int(color.blueF() * covered * 255 + 0.5), int(covered * 255 + 0.5));
    }
    // Bilinear enlargement: rows first into one small row, then across with fixed taps.
    struct Tap {
        int first = 0;
        int second = 0;
        float weight = 0;  // of the second
    };
    auto tapFor = [factor](int index, int limit) {
        const float at = std::clamp((float(index) + 0.5f) / float(factor) - 0.5f, 0.0f, float(limit - 1));
        const int first = int(at);
        return Tap{first, std::min(first + 1, limit - 1), at - float(first)};
    };
    std::vector<Tap> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        columns[std::size_t(x)] = tapFor(x, smallWidth);
    }
    std::vector<float> blended(static_cast<std::size_t>(smallWidth));
    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const Tap row = tapFor(y, smallHeight);
        const float* top = alpha.data() + std::size_t(row.first) * std::size_t(smallWidth);
        const float* bottom = alpha.data() + std::size_t(row.second) * std::size_t(smallWidth);
        for (int x = 0; x < smallWidth; ++x) {
            blended[std::size_t(x)] = top[x] + (bottom[x] - top[x]) * row.weight;
        }
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const Tap& column = columns[std::size_t(x)];
            const float value = blended[std::size_t(column.first)] +
                                (blended[std::size_t(column.second)] - blended[std::size_t(column.first)]) * column.weight;
            line[x] = shades[std::size_t(std::clamp(int(value + 0.5f), 0, 255))];
        }
    }
    return result;
}

std::uint64_t BackdropBlur::pixelHash(const QImage& image, QRect region) {
    const QRect inside = region.intersected(image.rect());
    // Four independent lanes, so the multiplications need not wait for one another.
    constexpr std::uint64_t prime = 1099511628211ull;
    std::uint64_t lanes[4] = {1469598103934665603ull, 0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full, 0x165667b19e3779f9ull};
    lanes[0] = (lanes[0] ^ (std::uint64_t(std::uint32_t(inside.left())) << 32 | std::uint32_t(inside.top()))) * prime;
    lanes[1] = (lanes[1] ^ (std::uint64_t(std::uint32_t(inside.width())) << 32 | std::uint32_t(inside.height()))) * prime;
    const int width = inside.width();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + inside.left();
        int x = 0;
        for (; x + 7 < width; x += 8) {
            for (int lane = 0; lane < 4; ++lane) {
                lanes[lane] = (lanes[lane] ^ (std::uint64_t(line[x + 2 * lane]) << 32 | line[x + 2 * lane + 1])) * prime;
            }
        }
        for (; x < width; ++x) {
            lanes[x & 3] = (lanes[x & 3] ^ line[x]) * prime;
        }
        lanes[0] = (lanes[0] ^ std::uint64_t(y)) * prime;
    }
    return lanes[0] ^ (lanes[1] * 3) ^ (lanes[2] * 5) ^ (lanes[3] * 7);
}

QImage BackdropBlur::blurred(const QImage& image, QRect region, double sigma) { return blurred(image, region, sigma, {}); }

QRect BackdropBlur::sampledRegion(QRect region, double sigma) {
    const int margin = int(std::ceil(3 * sigma)) + downsamplingFor(sigma);
    return region.adjusted(-margin, -margin, margin, margin);
}

QImage BackdropBlur::blurred(const QImage& image, QRect region, double sigma, const Adjustment& adjust) {
    if (region.isEmpty() || image.isNull()) {
        return {};
    }
    const int factor = downsamplingFor(sigma);
    const QRect source = sampledRegion(region, sigma);
    if (!source.intersects(image.rect())) {
        return {};
    }
    const int smallWidth = (source.width() + factor - 1) / factor;
    const int smallHeight = (source.height() + factor - 1) / factor;
    Pixels small = gathered(image, source, factor, smallWidth, smallHeight);
    blurBuffer<4>(small, smallWidth, smallHeight, sigma / factor);
    if (adjust) {
        adjust(small.data(), smallWidth, smallHeight);
    }
    QImage result(region.size(), QImage::Format_ARGB32_Premultiplied);
    upsampleInto(packed(small), smallWidth, smallHeight, factor, result, region.topLeft() - source.topLeft());
    return result;
}

}  // namespace render
