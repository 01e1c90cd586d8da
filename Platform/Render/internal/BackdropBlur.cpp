#include "Platform/Render/internal/BackdropBlur.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Render/internal/Compositing.h"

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
    int y = 0;
#if defined(__SSE2__)
    // Four rows at a time: their running sums do not wait on one another, and their pixels land
    // side by side in the transposed target. The same sums in the same order as one row alone.
    const __m128 scales = _mm_set1_ps(scale);
    for (; y + 3 < height; y += 4) {
        const float* rows[4];
        for (int row = 0; row < 4; ++row) {
            rows[row] = source.data() + std::size_t(y + row) * std::size_t(width) * Channels;
        }
        if constexpr (Channels == 4) {
            const auto at = [&rows](int row, int x) { return _mm_loadu_ps(rows[row] + std::size_t(x) * 4); };
            __m128 sums[4] = {_mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps()};
            for (int offset = -radius; offset <= radius; ++offset) {
                for (int row = 0; row < 4; ++row) {
                    sums[row] = _mm_add_ps(sums[row], at(row, std::clamp(offset, 0, width - 1)));
                }
            }
            for (int x = 0; x < width; ++x) {
                float* out = target.data() + (std::size_t(x) * std::size_t(height) + std::size_t(y)) * Channels;
                const int entering = std::min(x + radius + 1, width - 1);
                const int leaving = std::max(x - radius, 0);
                for (int row = 0; row < 4; ++row) {
                    _mm_storeu_ps(out + row * 4, _mm_mul_ps(sums[row], scales));
                    sums[row] = _mm_add_ps(sums[row], _mm_sub_ps(at(row, entering), at(row, leaving)));
                }
            }
        } else {
            // One lane per row.
            const auto column = [&rows](int x) { return _mm_set_ps(rows[3][x], rows[2][x], rows[1][x], rows[0][x]); };
            __m128 sums = _mm_setzero_ps();
            for (int offset = -radius; offset <= radius; ++offset) {
                sums = _mm_add_ps(sums, column(std::clamp(offset, 0, width - 1)));
            }
            for (int x = 0; x < width; ++x) {
                _mm_storeu_ps(target.data() + std::size_t(x) * std::size_t(height) + std::size_t(y),
                              _mm_mul_ps(sums, scales));
                sums = _mm_add_ps(
                    sums, _mm_sub_ps(column(std::min(x + radius + 1, width - 1)), column(std::max(x - radius, 0))));
            }
        }
    }
#endif
    for (; y < height; ++y) {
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
    static thread_local Pixels scratch;
    scratch.resize(pixels.size());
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
// pixels outside it) into `small`, a buffer of smallWidth by smallHeight pixels.
void gatherInto(Pixels& small, const QImage& image, const QRect& source, int factor, int smallWidth, int smallHeight) {
    static thread_local std::vector<int> columns;
    static thread_local std::vector<std::uint32_t> sums;
    static thread_local std::vector<const std::uint32_t*> lines;
    const QRect inside = source.intersected(image.rect());
    // Source columns in block order, clamped to the image: block b reads columns[b * factor + k].
    columns.resize(static_cast<std::size_t>(smallWidth * factor));
    for (int x = 0; x < smallWidth * factor; ++x) {
        columns[std::size_t(x)] =
            std::clamp(source.left() + std::min(x, source.width() - 1), inside.left(), inside.right());
    }
    small.resize(std::size_t(smallWidth) * std::size_t(smallHeight) * 4);
    sums.resize(std::size_t(smallWidth) * 4);
    // Blocks whose columns all lie inside the image in order are summed straight from the row.
    int firstWhole = 0;
    while (firstWhole < smallWidth && source.left() + firstWhole * factor < inside.left()) {
        ++firstWhole;
    }
    int endWhole = firstWhole;
    while (endWhole < smallWidth && (endWhole + 1) * factor <= source.width() &&
           source.left() + (endWhole + 1) * factor - 1 <= inside.right()) {
        ++endWhole;
    }
    const bool isWideFactor = factor == 2 || factor == 4 || factor == 8;
    for (int blockRow = 0; blockRow < smallHeight; ++blockRow) {
        const int rows = std::min(factor, source.height() - blockRow * factor);
        lines.resize(std::size_t(rows));
        for (int row = 0; row < rows; ++row) {
            const int y = std::clamp(source.top() + blockRow * factor + row, inside.top(), inside.bottom());
            lines[std::size_t(row)] = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        }
        // The last block of a row may repeat the edge column to fill up; weigh it as a whole block.
        const float scale = 1.0f / float(rows * factor);
        float* out = small.data() + std::size_t(blockRow) * std::size_t(smallWidth) * 4;
        // Blocks from `first` to `end` through the clamped columns, into `out`.
        const auto addBlocks = [&](int first, int end) {
            std::uint32_t* sum = sums.data();
            std::fill(sum, sum + std::size_t(end - first) * 4, 0u);
            for (int row = 0; row < rows; ++row) {
                const std::uint32_t* line = lines[std::size_t(row)];
                const int* column = columns.data() + std::size_t(first * factor);
                for (int block = first; block < end; ++block) {
                    std::uint32_t* blockSum = sum + std::size_t(block - first) * 4;
                    for (int step = 0; step < factor; ++step) {
                        const std::uint32_t pixel = line[*column++];
                        blockSum[0] += pixel & 0xffu;
                        blockSum[1] += (pixel >> 8) & 0xffu;
                        blockSum[2] += (pixel >> 16) & 0xffu;
                        blockSum[3] += pixel >> 24;
                    }
                }
            }
            for (std::size_t index = 0; index < std::size_t(end - first) * 4; ++index) {
                out[std::size_t(first) * 4 + index] = float(sum[index]) * scale;
            }
        };
#if defined(__SSE2__)
        if (isWideFactor) {
            addBlocks(0, firstWhole);
            const __m128i zero = _mm_setzero_si128();
            const __m128 scales = _mm_set1_ps(scale);
            // Four pixels at a time, each channel widened to 16 bits and added up over the rows
            // (at most 64 pixels of 255 each), then per block.
            int block = firstWhole;
            const int wholeEnd = factor == 2 ? endWhole - (endWhole - block) % 2 : endWhole;
            const int quads = std::max(1, factor / 4);  // of pixels per block and row
            for (; block < wholeEnd; block += std::max(1, 4 / factor)) {
                const std::size_t at = std::size_t(source.left() + block * factor);
                __m128i low = zero;
                __m128i high = zero;
                for (int row = 0; row < rows; ++row) {
                    for (int quad = 0; quad < quads; ++quad) {
                        const __m128i pixels =
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(lines[std::size_t(row)] + at) + quad);
                        low = _mm_add_epi16(low, _mm_unpacklo_epi8(pixels, zero));
                        high = _mm_add_epi16(high, _mm_unpackhi_epi8(pixels, zero));
                    }
                }
                float* blockOut = out + std::size_t(block) * 4;
                if (factor == 2) {
                    const __m128i pairs = _mm_add_epi16(_mm_unpacklo_epi64(low, high), _mm_unpackhi_epi64(low, high));
                    _mm_storeu_ps(blockOut, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(pairs, zero)), scales));
                    _mm_storeu_ps(blockOut + 4, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(pairs, zero)), scales));
                } else {
                    const __m128i both = _mm_add_epi16(low, high);
                    const __m128i sum = _mm_add_epi16(both, _mm_srli_si128(both, 8));
                    _mm_storeu_ps(blockOut, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(sum, zero)), scales));
                }
            }
            addBlocks(block, smallWidth);
            continue;
        }
#endif
        (void)isWideFactor;
        addBlocks(0, smallWidth);
    }
}

// Returns whether every pixel packed is opaque.
bool packInto(std::vector<std::uint32_t>& result, const Pixels& pixels) {
    result.resize(pixels.size() / 4);
    std::uint32_t alphas = 0xff000000u;
    std::size_t index = 0;
#if defined(__SSE2__)
    // Four pixels at a time: each clamped to its alpha (the alpha to 0...255), rounded by
    // truncating half more, and narrowed to bytes: the same values as one at a time.
    const __m128 zero = _mm_setzero_ps();
    const __m128 opaque = _mm_set1_ps(255.0f);
    const __m128 half = _mm_set1_ps(0.5f);
    __m128i alphaBytes = _mm_set1_epi32(-1);
    const auto rounded = [&](const float* pixel) {
        const __m128 value = _mm_loadu_ps(pixel);
        const __m128 alpha = _mm_min_ps(_mm_max_ps(_mm_shuffle_ps(value, value, 0xff), zero), opaque);
        return _mm_cvttps_epi32(_mm_add_ps(_mm_min_ps(_mm_max_ps(value, zero), alpha), half));
    };
    for (; index + 3 < result.size(); index += 4) {
        const float* pixel = pixels.data() + index * 4;
        const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(rounded(pixel), rounded(pixel + 4)),
                                                _mm_packs_epi32(rounded(pixel + 8), rounded(pixel + 12)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(result.data() + index), packed);
        alphaBytes = _mm_and_si128(alphaBytes, packed);
    }
    alphas &= std::uint32_t(_mm_cvtsi128_si32(alphaBytes)) &
              std::uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(alphaBytes, 4))) &
              std::uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(alphaBytes, 8))) &
              std::uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(alphaBytes, 12))) & 0xff000000u;
#endif
    for (; index < result.size(); ++index) {
        const float* pixel = pixels.data() + index * 4;
        const float alpha = std::clamp(pixel[3], 0.0f, 255.0f);
        std::uint32_t value = std::uint32_t(alpha + 0.5f) << 24;
        alphas &= value;
        for (int channel = 0; channel < 3; ++channel) {
            value |= std::uint32_t(std::clamp(pixel[channel], 0.0f, alpha) + 0.5f) << (channel * 8);
        }
        result[index] = value;
    }
    return alphas == 0xff000000u;
}

// Bilinear enlargement that keeps block centres where they were (pixel x of the large image
// sits at (x + 0.5) / factor - 0.5 in the small one), written into `target` rows.
void upsampleInto(const BackdropBlur::Reduced& reduced, QImage& target, QPoint at) {
    using Tap = BackdropBlur::Reduced::Tap;
    std::vector<Tap> columns(static_cast<std::size_t>(target.width()));
    for (int x = 0; x < target.width(); ++x) {
        columns[std::size_t(x)] = reduced.columnTap(at.x() + x);
    }
    std::vector<std::uint32_t> blended(static_cast<std::size_t>(reduced.width));
    for (int y = 0; y < target.height(); ++y) {
        const BackdropBlur::Reduced::Tap row = reduced.rowTap(at.y() + y);
        BackdropBlur::mixRows(reduced.row(row.first), reduced.row(row.second), row.weight, reduced.width,
                              blended.data());
        BackdropBlur::enlargeRow(blended.data(), columns.data(), target.width(),
                                 reinterpret_cast<std::uint32_t*>(target.scanLine(y)));
    }
}

// How far a blur may reduce its copy. The small copy is rounded to bytes, and each rounding
// spreads over as many pixels as the reduction: a faint line or the tail of a shadow loses or
// gains a tenth of its ink at eight, an opaque backdrop nothing anyone could see. Glass over
// a backdrop reduces by eight at 2x, so its small copy is the one it blurs at 1x.
constexpr int largestReduction = 8;
constexpr int largestReductionKeepingFaintInk = 4;

// The largest power of two up to `largest` that leaves the small image's blur at least two
// pixels wide.
int downsamplingFor(double sigma, int largest) {
    int factor = 1;
    while (factor < largest && sigma / (factor * 2) >= 2) {
        factor *= 2;
    }
    return factor;
}

// A soft shadow loses nothing at a reduced size; it can be sampled down sooner than a
// backdrop, whose colours show detail.
int shadowReduction(double sigma) { return sigma >= 8 ? 4 : sigma >= 2 ? 2 : 1; }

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
    const double lowerCount = std::round(
        (12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes) / (-4.0 * lower - 4));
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
    Pixels pixels;
    gatherInto(pixels, image, image.rect(), 1, image.width(), image.height());
    blurBuffer<4>(pixels, image.width(), image.height(), sigma);
    std::vector<std::uint32_t> result;
    packInto(result, pixels);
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
    const int factor = shadowReduction(sigma);
    const int smallWidth = (width + factor - 1) / factor;
    const int smallHeight = (height + factor - 1) / factor;
    // Each block summed whole before it is stored: sums of whole coverages are exact in any
    // order, and a store per pixel into the same cell would wait on the one before.
    Pixels alpha(std::size_t(smallWidth) * std::size_t(smallHeight));
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        float* row = alpha.data() + std::size_t(y / factor) * std::size_t(smallWidth);
        for (int block = 0, x = 0; block < smallWidth; ++block) {
            int sum = 0;
            for (const int end = std::min(width, x + factor); x < end; ++x) {
                sum += qAlpha(line[x]);
            }
            row[block] += float(sum);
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
        shades[std::size_t(coverage)] =
            qRgba(int(color.redF() * covered * 255 + 0.5), int(color.greenF() * covered * 255 + 0.5),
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
            const float value =
                blended[std::size_t(column.first)] +
                (blended[std::size_t(column.second)] - blended[std::size_t(column.first)]) * column.weight;
            line[x] = shades[std::size_t(std::clamp(int(value + 0.5f), 0, 255))];
        }
    }
    return result;
}

QRect BackdropBlur::shadowSource(QRect covered, QSize size, double sigma) {
    if (covered.isEmpty()) {
        return {};
    }
    const int factor = shadowReduction(sigma);
    // The boxes' reach on the reduced image, and one reduced pixel more for the enlargement's
    // second tap: beyond it the blur of the whole image adds nothing, as at the part's edge.
    int reach = 1;
    for (const int width : boxWidths(sigma / factor)) {
        reach += (width - 1) / 2;
    }
    const int margin = reach * factor;
    const auto down = [factor](int value) { return value - ((value % factor) + factor) % factor; };
    const QRect blocks(QPoint(down(covered.left() - margin), down(covered.top() - margin)),
                       covered.bottomRight() + QPoint(margin, margin));
    return blocks.intersected(QRect(QPoint(0, 0), size));
}

std::uint64_t BackdropBlur::pixelHash(const QImage& image, QRect region) {
    const QRect inside = region.intersected(image.rect());
    // Four independent lanes, so the multiplications need not wait for one another.
    constexpr std::uint64_t prime = 1099511628211ull;
    std::uint64_t lanes[4] = {1469598103934665603ull, 0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full,
                              0x165667b19e3779f9ull};
    lanes[0] = (lanes[0] ^ (std::uint64_t(std::uint32_t(inside.left())) << 32 | std::uint32_t(inside.top()))) * prime;
    lanes[1] =
        (lanes[1] ^ (std::uint64_t(std::uint32_t(inside.width())) << 32 | std::uint32_t(inside.height()))) * prime;
    const int width = inside.width();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + inside.left();
        int x = 0;
        for (; x + 7 < width; x += 8) {
            for (int lane = 0; lane < 4; ++lane) {
                lanes[lane] =
                    (lanes[lane] ^ (std::uint64_t(line[x + 2 * lane]) << 32 | line[x + 2 * lane + 1])) * prime;
            }
        }
        for (; x < width; ++x) {
            lanes[x & 3] = (lanes[x & 3] ^ line[x]) * prime;
        }
        lanes[0] = (lanes[0] ^ std::uint64_t(y)) * prime;
    }
    return lanes[0] ^ (lanes[1] * 3) ^ (lanes[2] * 5) ^ (lanes[3] * 7);
}

QRect BackdropBlur::sampledRegion(QRect region, double sigma) {
    const int margin = int(std::ceil(3 * sigma)) + downsamplingFor(sigma, largestReduction);
    return region.adjusted(-margin, -margin, margin, margin);
}

void BackdropBlur::enlargeRow(const std::uint32_t* blended, const Reduced::Tap* columns, int count,
                              std::uint32_t* line) {
    using Tap = Reduced::Tap;
    int x = 0;
#if defined(__SSE2__)
    // Two pixels at a time, each channel in 16 bits: the same sums and rounding.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    for (; x + 1 < count; x += 2) {
        const Tap& left = columns[x];
        const Tap& right = columns[x + 1];
        const __m128i firsts =
            _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(blended[right.first]), int(blended[left.first])), zero);
        const __m128i seconds =
            _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(blended[right.second]), int(blended[left.second])), zero);
        // Each weight spread over its pixel's four channels.
        const __m128i pair = _mm_cvtsi32_si128(int(left.weight | right.weight << 16));
        const __m128i doubled = _mm_unpacklo_epi16(pair, pair);
        const __m128i secondWeights = _mm_unpacklo_epi32(doubled, doubled);
        const __m128i firstWeights = _mm_sub_epi16(_mm_set1_epi16(256), secondWeights);
        __m128i sum = _mm_add_epi16(_mm_mullo_epi16(firsts, firstWeights), _mm_mullo_epi16(seconds, secondWeights));
        sum = _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(line + x), _mm_packus_epi16(sum, zero));
    }
#endif
    for (; x < count; ++x) {
        const Tap& column = columns[x];
        line[x] = Compositing::interpolated(blended[column.first], 256 - column.weight, blended[column.second],
                                            column.weight);
    }
}

void BackdropBlur::mixRows(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t weightB, int count,
                           std::uint32_t* line) {
    if (weightB == 0) {
        std::copy_n(a, count, line);
        return;
    }
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each channel in 16 bits: the same sums and rounding.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i weightsA = _mm_set1_epi16(short(256 - weightB));
    const __m128i weightsB = _mm_set1_epi16(short(weightB));
    for (; x + 3 < count; x += 4) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
        __m128i low = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(first, zero), weightsA),
                                    _mm_mullo_epi16(_mm_unpacklo_epi8(second, zero), weightsB));
        __m128i high = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(first, zero), weightsA),
                                     _mm_mullo_epi16(_mm_unpackhi_epi8(second, zero), weightsB));
        low = _mm_srli_epi16(_mm_add_epi16(low, half), 8);
        high = _mm_srli_epi16(_mm_add_epi16(high, half), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(line + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < count; ++x) {
        line[x] = Compositing::interpolated(a[x], 256 - weightB, b[x], weightB);
    }
}

BackdropBlur::Reduced::Tap BackdropBlur::Reduced::tapAt(int pixel, int start, int limit) const {
    const double at = std::clamp((pixel - start + 0.5) / factor - 0.5, 0.0, double(limit - 1));
    const int first = int(at);
    return {first, std::min(first + 1, limit - 1), std::uint32_t(std::lround((at - first) * 256))};
}

const BackdropBlur::Reduced& BackdropBlur::reduced(const QImage& image, QRect region, double sigma,
                                                   const Adjustment& adjust, QPoint grid) {
    return reducedBy(downsamplingFor(sigma, largestReduction), image, region, sigma, adjust, grid);
}

const BackdropBlur::Reduced& BackdropBlur::reducedBy(int factor, const QImage& image, QRect region, double sigma,
                                                     const Adjustment& adjust, QPoint grid) {
    static thread_local Reduced result;
    static thread_local Pixels small;
    const QRect sampled = sampledRegion(region, sigma);
    result.factor = factor;
    result.width = 0;
    result.height = 0;
    if (region.isEmpty() || image.isNull() || !sampled.intersects(image.rect())) {
        return result;
    }
    // Blocks lie on the caller's grid, so blurring any part of a larger region gives the same
    // small pixels there as blurring all of it: a part redrawn alone joins its surroundings
    // without a seam.
    const auto down = [factor](int value, int anchor) {
        const int offset = value - anchor;
        return anchor + (offset >= 0 ? offset / factor : -((-offset + factor - 1) / factor)) * factor;
    };
    result.origin = QPoint(down(sampled.left(), grid.x()), down(sampled.top(), grid.y()));
    const QRect source(result.origin, QPoint(sampled.right(), sampled.bottom()));
    result.width = (source.width() + factor - 1) / factor;
    result.height = (source.height() + factor - 1) / factor;
    gatherInto(small, image, source, factor, result.width, result.height);
    blurBuffer<4>(small, result.width, result.height, sigma / factor);
    if (adjust) {
        // Only the small pixels the region's own pixels read: the rest served the blur alone.
        const QPoint first(result.columnTap(region.left()).first, result.rowTap(region.top()).first);
        const QPoint last(result.columnTap(region.right()).second, result.rowTap(region.bottom()).second);
        adjust(small.data(), result, QRect(first, last));
    }
    result.isOpaque = packInto(result.pixels, small);
    return result;
}

QImage BackdropBlur::blurred(const QImage& image, QRect region, double sigma) {
    const Reduced& small = reducedBy(downsamplingFor(sigma, largestReductionKeepingFaintInk), image, region, sigma, {},
                                     gridOf(region, sigma));
    if (small.width == 0) {
        return {};
    }
    QImage result(region.size(), QImage::Format_ARGB32_Premultiplied);
    upsampleInto(small, result, region.topLeft());
    return result;
}

}  // namespace render
