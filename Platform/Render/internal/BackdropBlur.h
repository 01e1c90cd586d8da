#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace render {

// Gaussian blur of premultiplied ARGB32 images approximated by three box blurs, run
// separately along rows and columns so the cost does not grow with the radius. Large radii
// blur a copy reduced by two, four or eight and scale it back, which a blur that wide cannot
// tell apart. Pixels beyond the image's edges repeat the edge pixel.
class BackdropBlur {
public:
    // The blurred content of `region` of `image` (any part of the region may lie outside the
    // image), as a new premultiplied image of the region's size. `sigma` is in pixels; the
    // pixels around the region within three sigma take part, so a blurred region matches the
    // same region of a blurred whole image. The copy is reduced by four at most, so faint ink
    // (a thin line, the tail of a shadow) keeps its amount.
    static QImage blurred(const QImage& image, QRect region, double sigma);

    // A blur kept at reduced size: premultiplied ARGB32 pixels, each the blurred average of a
    // block of `factor` by `factor` image pixels, block (0, 0) starting at image pixel `origin`.
    // Image pixels are read from it bilinearly, a block's centre standing for its middle.
    struct Reduced {
        std::vector<std::uint32_t> pixels;  // width times height, row by row
        int width = 0;
        int height = 0;
        int factor = 1;
        QPoint origin;
        bool isOpaque = false;  // whether every pixel is (then anything read from it is too)

        // The two small pixels an image pixel's row or column falls between, and the weight
        // of the second (0...256).
        struct Tap {
            int first = 0;
            int second = 0;
            std::uint32_t weight = 0;
        };
        Tap columnTap(int x) const { return tapAt(x, origin.x(), width); }
        Tap rowTap(int y) const { return tapAt(y, origin.y(), height); }
        const std::uint32_t* row(int index) const { return pixels.data() + std::size_t(index) * std::size_t(width); }

    private:
        Tap tapAt(int pixel, int start, int limit) const;
    };

    // A per-pixel change of colour applied to the blurred pixels at the reduced size: four
    // floats per pixel, premultiplied red, green, blue and alpha from 0 to 255, laid out as
    // the given Reduced says (its pixels are not filled yet). Only the pixels of `part` (small
    // pixels) need changing: the others are never read.
    using Adjustment = std::function<void(float* pixels, const Reduced& layout, const QRect& part)>;

    // `region` of `image` blurred by `sigma` and changed by `adjust` (when given), kept small:
    // what is drawn from it costs one pass over the region's pixels, without a full-size
    // blurred image between. Only the pixels within three sigma of the region are read, and
    // blocks start at `grid` plus whole blocks, so a part of a larger region (a damaged
    // rectangle) given the larger region's grid blurs as the whole would there. The result
    // and its memory are reused by the next call on the same thread.
    static const Reduced& reduced(const QImage& image, QRect region, double sigma, const Adjustment& adjust,
                                  QPoint grid);

    // `count` image pixels of a row read from the blended small row `blended` through their
    // column taps, into `line`.
    static void enlargeRow(const std::uint32_t* blended, const Reduced::Tap* columns, int count, std::uint32_t* line);

    // `count` pixels of row `a` mixed with those of row `b` by `weightB` (0...256) into `line`.
    static void mixRows(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t weightB, int count,
                        std::uint32_t* line);

    // The grid `reduced` lays over `region` when it is blurred whole.
    static QPoint gridOf(QRect region, double sigma) { return sampledRegion(region, sigma).topLeft(); }

    // The pixels of an image that blurring `region` by `sigma` reads (it may reach beyond the
    // image, whose edges repeat): what a cache of blurred regions must watch.
    static QRect sampledRegion(QRect region, double sigma);

    // A hash of the pixels of `region` inside `image` and of the region's place: what a
    // cache of blurred regions compares to know the pixels beneath are unchanged.
    static std::uint64_t pixelHash(const QImage& image, QRect region);

    // The shadow `image` casts: its coverage (alpha) blurred by `sigma` pixels and filled with
    // `color` (its opacity scales the coverage), as a premultiplied image of the same size.
    // Only one channel is blurred, so a shadow costs a quarter of a colour blur.
    static QImage shadow(const QImage& image, double sigma, const QColor& color);

    // The part of `image` (of `size`) whose shadow, cast alone, equals the whole image's shadow
    // there pixel for pixel, with nothing beyond it, when its coverage lies within `covered`:
    // the covered pixels widened by the blur's reach, its corner on the reduction's blocks.
    static QRect shadowSource(QRect covered, QSize size, double sigma);

    // Blurs `image` in place with three box passes of the widths that approximate `sigma`.
    static void blurInPlace(QImage& image, double sigma);

    // The widths (odd) of three box blurs whose succession approximates a Gaussian of `sigma`.
    static std::array<int, 3> boxWidths(double sigma);

private:
    // `reduced` with blocks of `factor` by `factor` pixels.
    static const Reduced& reducedBy(int factor, const QImage& image, QRect region, double sigma,
                                    const Adjustment& adjust, QPoint grid);
};

}  // namespace render
