#include "Platform/Render/internal/BackdropBlur.h"


#include <algorithm>
#include <cmath>
#include <vector>

namespace render {
namespace {

// One box blur of `radius` along each row of a width-by-height buffer, written transposed
// (rows become columns) so the next call blurs along the other axis with the same
// cache-friendly row walk.
void boxBlurRowsTransposed(const std::vector<std::uint32_t>& source, std::vector<std::uint32_t>& target, int width,
                           int height, int radius) {
    const std::uint32_t divisor = std::uint32_t(2 * radius + 1);
    const std::uint32_t multiplier = (65536u + divisor / 2) / divisor;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = source.data() + std::size_t(y) * std::size_t(width);
        std::uint32_t sums[4] = {0, 0, 0, 0};
        auto add = [&sums](std::uint32_t pixel, int sign) {
            for (int channel = 0; channel < 4; ++channel) {
                sums[channel] += std::uint32_t(sign) * ((pixel >> (channel * 8)) & 0xffu);
            }
        };
        for (int offset = -radius; offset <= radius; ++offset) {
            add(row[std::clamp(offset, 0, width - 1)], 1);
        }
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            for (int channel = 0; channel < 4; ++channel) {
                pixel |= std::min(255u, (sums[channel] * multiplier + 32768u) >> 16) << (channel * 8);
            }
            target[std::size_t(x) * std::size_t(height) + std::size_t(y)] = pixel;
            add(row[std::min(x + radius + 1, width - 1)], 1);
            add(row[std::max(x - radius, 0)], -1);
        }
    }
}

void blurBuffer(std::vector<std::uint32_t>& pixels, int width, int height, double sigma) {
    std::vector<std::uint32_t> scratch(pixels.size());
    for (int width3 : BackdropBlur::boxWidths(sigma)) {
        const int radius = (width3 - 1) / 2;
        if (radius <= 0) {
            continue;
        }
        boxBlurRowsTransposed(pixels, scratch, width, height, radius);
        boxBlurRowsTransposed(scratch, pixels, height, width, radius);
    }
}

// Averages factor-by-factor blocks (the last ones partial), keeping every pixel's weight.
std::vector<std::uint32_t> downsampled(const std::vector<std::uint32_t>& pixels, int width, int height, int factor,
                                       int smallWidth, int smallHeight) {
    std::vector<std::uint32_t> sums(std::size_t(smallWidth) * std::size_t(smallHeight) * 4, 0);
    std::vector<std::uint32_t> counts(std::size_t(smallWidth) * std::size_t(smallHeight), 0);
    for (int y = 0; y < height; ++y) {
        const std::size_t smallRow = std::size_t(y / factor) * std::size_t(smallWidth);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            const std::size_t cell = smallRow + std::size_t(x / factor);
            for (int channel = 0; channel < 4; ++channel) {
                sums[cell * 4 + std::size_t(channel)] += (pixel >> (channel * 8)) & 0xffu;
            }
            ++counts[cell];
        }
    }
    std::vector<std::uint32_t> result(counts.size());
    for (std::size_t cell = 0; cell < counts.size(); ++cell) {
        std::uint32_t pixel = 0;
        for (int channel = 0; channel < 4; ++channel) {
            pixel |= ((sums[cell * 4 + std::size_t(channel)] + counts[cell] / 2) / counts[cell]) << (channel * 8);
        }
        result[cell] = pixel;
    }
    return result;
}

// Bilinear enlargement that keeps block centres where they were (pixel x of the large image
// sits at (x + 0.5) / factor - 0.5 in the small one), written into `target` rows.
void upsampleInto(const std::vector<std::uint32_t>& small, int smallWidth, int smallHeight, int factor, QImage& target,
                  QPoint offset) {
    auto coordinate = [factor](int position, int limit, int& first, int& second, std::uint32_t& weight) {
        const double at = std::clamp((position + 0.5) / factor - 0.5, 0.0, double(limit - 1));
        first = int(at);
        second = std::min(first + 1, limit - 1);
        weight = std::uint32_t(std::lround((at - first) * 256));
    };
    for (int y = 0; y < target.height(); ++y) {
        int top = 0;
        int bottom = 0;
        std::uint32_t fy = 0;
        coordinate(y + offset.y(), smallHeight, top, bottom, fy);
        auto* line = reinterpret_cast<std::uint32_t*>(target.scanLine(y));
        for (int x = 0; x < target.width(); ++x) {
            int left = 0;
            int right = 0;
            std::uint32_t fx = 0;
            coordinate(x + offset.x(), smallWidth, left, right, fx);
            const std::uint32_t corners[4] = {small[std::size_t(top * smallWidth + left)], small[std::size_t(top * smallWidth + right)],
                                              small[std::size_t(bottom * smallWidth + left)],
                                              small[std::size_t(bottom * smallWidth + right)]};
            const std::uint32_t weights[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy, fx * fy};
            std::uint32_t pixel = 0;
            for (int channel = 0; channel < 4; ++channel) {
                std::uint32_t sum = 0;
                for (int corner = 0; corner < 4; ++corner) {
                    sum += ((corners[corner] >> (channel * 8)) & 0xffu) * weights[corner];
                }
                pixel |= ((sum + 32768u) >> 16) << (channel * 8);
            }
            line[x] = pixel;
        }
    }
}

int downsamplingFor(double sigma) {
    if (sigma >= 16) {
        return 4;
    }
    return sigma >= 5 ? 2 : 1;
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
    const int width = image.width();
    const int height = image.height();
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        std::copy_n(reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)), width,
                    pixels.begin() + std::ptrdiff_t(y) * width);
    }
    blurBuffer(pixels, width, height, sigma);
    for (int y = 0; y < height; ++y) {
        std::copy_n(pixels.begin() + std::ptrdiff_t(y) * width, width, reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    }
}

QImage BackdropBlur::blurred(const QImage& image, QRect region, double sigma) {
    if (region.isEmpty() || image.isNull()) {
        return {};
    }
    const int factor = downsamplingFor(sigma);
    const int margin = int(std::ceil(3 * sigma)) + factor;
    // Read the region with its margin, repeating edge pixels where it leaves the image.
    const QRect source = region.adjusted(-margin, -margin, margin, margin);
    const QRect inside = source.intersected(image.rect());
    if (inside.isEmpty()) {
        return {};
    }
    const int width = source.width();
    const int height = source.height();
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const int imageY = std::clamp(source.top() + y, inside.top(), inside.bottom());
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(imageY));
        for (int x = 0; x < width; ++x) {
            pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                line[std::clamp(source.left() + x, inside.left(), inside.right())];
        }
    }
    QImage result(region.size(), QImage::Format_ARGB32_Premultiplied);
    if (factor == 1) {
        blurBuffer(pixels, width, height, sigma);
        for (int y = 0; y < region.height(); ++y) {
            std::copy_n(pixels.begin() + std::ptrdiff_t(y + margin) * width + margin, region.width(),
                        reinterpret_cast<std::uint32_t*>(result.scanLine(y)));
        }
        return result;
    }
    const int smallWidth = (width + factor - 1) / factor;
    const int smallHeight = (height + factor - 1) / factor;
    std::vector<std::uint32_t> small = downsampled(pixels, width, height, factor, smallWidth, smallHeight);
    blurBuffer(small, smallWidth, smallHeight, sigma / factor);
    upsampleInto(small, smallWidth, smallHeight, factor, result, QPoint(margin, margin));
    return result;
}

}  // namespace render
