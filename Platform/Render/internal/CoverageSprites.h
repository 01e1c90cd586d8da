#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRgb>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace render {

// Coverage masks of drawings in one solid colour (shapes, strokes, symbols, lines of text),
// each drawn once per size and quarter-pixel offset and then blended in whatever colour the
// frame asks for. A frame mostly draws the same few hundred shapes and labels as the one
// before, and blending a mask costs a fraction of rasterising outlines or glyphs again.
//
// A mask is made the second time a drawing is asked for, not the first: a drawing that
// moves by fractions of a pixel every frame (an animation) draws through the painter and
// costs no masks, while one that stays gets its mask from its second frame on.
//
// A drawing is placed by an anchor point in device pixels (the top-left of a shape's bounds,
// a text's origin): the anchor's fraction of a pixel, rounded to a step (a quarter for
// shapes), is part of the key, so a sprite lands within half a step of where the drawing
// would. Text keeps its exact fraction (no steps), since the painter snaps each glyph to
// whole rows and quarter columns from its exact position. Main thread only.
class CoverageSprites {
public:
    // What identifies a drawing apart from where it lands: its kind and geometry in device
    // pixels, relative to its anchor. Callers fill the words in their own way per kind.
    using Key = std::array<std::uint64_t, 8>;

    // A stretch of a mask's row that is covered: wholly (blended without reading the mask)
    // or partly. Uncovered pixels are in no run.
    struct Run {
        int y = 0;
        int start = 0;
        int length = 0;
        bool isFull = false;
    };

    struct Sprite {
        QImage mask;    // Alpha8, cropped to the pixels the drawing covers
        QPoint offset;  // of the mask's top-left from the anchor's whole pixel
        std::vector<Run> runs;
        std::shared_ptr<const void> keptAlive;  // what a key refers to by address
    };

    // Draws the sprite for `key` on a miss: `draw` paints in white with a painter whose
    // origin is the anchor (already at its rounded fraction of a pixel) on a mask reaching
    // `reach` pixels around it (left, top, right, bottom); anything outside is cut off.
    using Drawing = std::function<void(QPainter&)>;

    // The sprite for a drawing anchored at `anchor`, made the second time it is asked for;
    // null the first time and when the drawing covers nothing (the caller draws it itself). `steps` divide a pixel for placing the anchor, 0 keeps its
    // exact fraction (the key's last word is taken for it). The result stays valid until the next call.
    const Sprite* sprite(Key key, QPointF anchor, int steps, const std::array<int, 4>& reach, const Drawing& draw,
                         std::shared_ptr<const void> keptAlive = {});

    // The whole pixel the sprite for `anchor` placed in `steps` per pixel lies against.
    static QPoint wholePixelOf(QPointF anchor, int steps);

    // How partly covered pixels mix: plainly, or as the painter mixes glyph edges (in a
    // gamma-adjusted space over opaque pixels, so text keeps the weight it has elsewhere).
    enum class EdgeBlending { plain, text };

    // Blends `sprite` in `color` (premultiplied) into `target` (premultiplied ARGB32) with
    // its anchor's whole pixel at `at`, keeping inside `bounds` (target pixels).
    static void blend(QImage& target, QPoint at, const Sprite& sprite, QRgb color, const QRect& bounds,
                      EdgeBlending edges = EdgeBlending::plain);

    // The device pixels `sprite` covers when its anchor's whole pixel is at `at`.
    static QRect area(QPoint at, const Sprite& sprite) { return {at + sprite.offset, sprite.mask.size()}; }

    // The cache of the renderer.
    static CoverageSprites& shared();

    std::size_t size() const { return sprites.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    // A canvas of `width` by `height` pixels on memory kept from one mask to the next, so
    // making masks touches no fresh memory once the largest has been made. Valid until the next call.
    QImage canvas(int width, int height);

    std::unordered_map<Key, Sprite, KeyHash> sprites;
    std::unordered_set<Key, KeyHash> sightings;  // asked for once, no mask yet
    std::vector<QRgb> canvasPixels;
    std::size_t bytes = 0;
};

}  // namespace render
