#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <vector>

namespace render {

// Draws premultiplied images over the image a painter paints into, at whole device pixels,
// with plain source-over arithmetic on this thread. Large images drawn through QPainter are
// split among Qt's worker threads, which for the few hundred rows of a layer or a glass
// panel costs more in waking threads than it saves; when the painter clips, it draws through
// QPainter as before.
class Compositing {
public:
    // The runs of an image's rows worth drawing: opaque runs are copied, partly transparent
    // ones blended, and transparent pixels are not even read. Worth finding for images drawn
    // many times (kept glass and shadows).
    struct Run {
        int y = 0;
        int start = 0;
        int length = 0;
        bool isOpaque = false;
    };
    static std::vector<Run> runsOf(const QImage& image);

    // Draws `source` as `drawOver` does, through its `runs`.
    static void drawOver(QPainter& painter, QPoint at, const QImage& source, const std::vector<Run>& runs);
    // Draws premultiplied `source` through its `runs` into `target` by hand, changing only the
    // pixels inside `clip` (which must lie inside the target).
    static void drawOver(QImage& target, QPoint at, const QImage& source, const std::vector<Run>& runs,
                         const QRect& clip);

    // Draws `source` with its top-left at `at` (device pixels of the painter's image),
    // multiplied by `opacity` (0...1).
    static void drawOver(QPainter& painter, QPoint at, const QImage& source, double opacity = 1);

    // Changes the colours of a premultiplied ARGB32 image in place: `saturation` scales each
    // pixel's distance from its grey of equal luminance (0: greys, 1: unchanged, above 1: more
    // colourful) and `brightness` (-1...1) is then added to every colour component of the
    // unpremultiplied pixel. Transparency is kept.
    static void adjustColors(QImage& image, double saturation, double brightness);

    // Calls `draw` once per band of at most `bandHeight` device rows of `area` (device
    // pixels), with the painter clipped to the band: Qt splits fills of many rows with
    // gradients or images among its worker threads, which costs more in waking them than a
    // frame's fills take on this one. Draws once, unclipped, under a rotating transform.
    // `rows` is the band's height: fewer where a row holds many spans (a stroke's edges).
    static void inBands(QPainter& painter, const QRect& area, const std::function<void()>& draw, int rows = bandHeight);
    static constexpr int bandHeight = 90;  // Qt shares out fills from 96 spans (rows) on

    // The image `painter` draws into when plain arithmetic may stand in for it (no clip,
    // source-over, full opacity, premultiplied ARGB32), else null.
    static QImage* plainTarget(QPainter& painter);

    // `color` over each of `length` pixels from `line` on (all premultiplied).
    static void fillOver(std::uint32_t* line, int length, std::uint32_t color);

    // Each of `length` pixels from `from` on over the pixel at the same place from `line` on
    // (all premultiplied).
    static void runOver(std::uint32_t* line, const std::uint32_t* from, int length);

    // `pixel` over `beneath`, both premultiplied.
    static std::uint32_t over(std::uint32_t pixel, std::uint32_t beneath) {
        const std::uint32_t coverage = pixel >> 24;
        return coverage == 255 ? pixel : pixel + scaled(beneath, 255 - coverage);
    }

    // (a * weightA + b * weightB) / 256, rounded, for all four 8-bit channels at once; the
    // weights sum to 256. Rounding matters: truncating at every step loses faint ink.
    static std::uint32_t interpolated(std::uint32_t a, std::uint32_t weightA, std::uint32_t b, std::uint32_t weightB) {
        std::uint32_t low = (a & 0xff00ffu) * weightA + (b & 0xff00ffu) * weightB + 0x800080u;
        low = (low >> 8) & 0xff00ffu;
        std::uint32_t high = ((a >> 8) & 0xff00ffu) * weightA + ((b >> 8) & 0xff00ffu) * weightB + 0x800080u;
        high &= 0xff00ff00u;
        return high | low;
    }

    // Each 8-bit channel of a premultiplied pixel times `factor` / 255, rounded.
    static std::uint32_t scaled(std::uint32_t pixel, std::uint32_t factor) {
        std::uint32_t low = (pixel & 0xff00ffu) * factor + 0x800080u;
        low = ((low + ((low >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
        std::uint32_t high = ((pixel >> 8) & 0xff00ffu) * factor + 0x800080u;
        high = (high + ((high >> 8) & 0xff00ffu)) & 0xff00ff00u;
        return high | low;
    }
};

}  // namespace render
