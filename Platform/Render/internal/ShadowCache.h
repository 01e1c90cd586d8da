#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

#include "Platform/Render/internal/Compositing.h"

namespace render {

// Shadows cast by layers, kept by the coverage that casts them wherever it lies in its layer:
// a card's shadow is the same every frame while the shape of its content is, also while the
// card scrolls or slides by whole pixels, and blurring it again costs more than reading the
// content's coverage once. Main thread only.
class ShadowCache {
public:
    struct Shadow {
        QImage image;
        std::vector<Compositing::Run> runs;
    };

    // What names the coverage (alpha) of a layer for the shadows kept: its covered pixels and
    // a hash of their alpha, which does not depend on where they lie.
    struct Coverage {
        std::uint64_t hash = 0;
        QRect covered;  // layer pixels; empty when nothing is covered
        friend bool operator==(const Coverage&, const Coverage&) = default;
    };
    static Coverage coverageOf(const QImage& layer);

    // The shadow `layer` casts (see BackdropBlur::shadow), made on first use for this coverage,
    // sigma and colour, with the runs of its pixels, to be drawn with its top-left at `at`
    // (layer pixels): beyond it the shadow is transparent. The image stays valid until the
    // next call.
    struct Placed {
        const Shadow& shadow;
        QPoint at;
    };
    static Placed shadow(const QImage& layer, double sigma, const QColor& color);

    // The same for a layer whose coverage is known to be `coverage` (a value `coverageOf`
    // gave for a layer of the same coverage): a kept layer drawn again where it changed
    // need not be read whole when the change left its coverage as it was.
    static Placed shadow(const QImage& layer, double sigma, const QColor& color, const Coverage& coverage);
};

}  // namespace render
