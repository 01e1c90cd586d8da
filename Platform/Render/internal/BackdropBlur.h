#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <array>
#include <cstdint>
#include <functional>

namespace render {

/// Gaussian blur of premultiplied ARGB32 images approximated by three box blurs, run
/// separately along rows and columns so the cost does not grow with the radius. Large radii
/// blur a half- or quarter-size copy and scale it back, which a blur that wide cannot tell
/// apart. Pixels beyond the image's edges repeat the edge pixel.
class BackdropBlur {
public:
    /// The blurred content of `region` of `image` (any part of the region may lie outside the
    /// image), as a new premultiplied image of the region's size. `sigma` is in pixels; the
    /// pixels around the region within three sigma take part, so a blurred region matches the
    /// same region of a blurred whole image.
    static QImage blurred(const QImage& image, QRect region, double sigma);

    /// A per-pixel change of colour applied to the blurred pixels before they are scaled back
    /// (cheaper at the reduced size): four floats per pixel, premultiplied red, green, blue and
    /// alpha from 0 to 255, then the buffer's width and height.
    using Adjustment = std::function<void(float* pixels, int width, int height)>;
    static QImage blurred(const QImage& image, QRect region, double sigma, const Adjustment& adjust);

    /// The pixels of an image that blurring `region` by `sigma` reads (it may reach beyond the
    /// image, whose edges repeat): what a cache of blurred regions must watch.
    static QRect sampledRegion(QRect region, double sigma);

    /// A hash of the pixels of `region` inside `image` and of the region's place: what a
    /// cache of blurred regions compares to know the pixels beneath are unchanged.
    static std::uint64_t pixelHash(const QImage& image, QRect region);

    /// The shadow `image` casts: its coverage (alpha) blurred by `sigma` pixels and filled with
    /// `color` (its opacity scales the coverage), as a premultiplied image of the same size.
    /// Only one channel is blurred, so a shadow costs a quarter of a colour blur.
    static QImage shadow(const QImage& image, double sigma, const QColor& color);

    /// Blurs `image` in place with three box passes of the widths that approximate `sigma`.
    static void blurInPlace(QImage& image, double sigma);

    /// The widths (odd) of three box blurs whose succession approximates a Gaussian of `sigma`.
    static std::array<int, 3> boxWidths(double sigma);
};

}  // namespace render
