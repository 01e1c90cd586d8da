#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <vector>

#include "Platform/Render/internal/Compositing.h"

namespace render {

// Shadows cast by layers, kept by the coverage that casts them: a card's shadow is the same
// every frame while the shape of its content is, and blurring it again costs more than
// reading the content's coverage once. Main thread only.
class ShadowCache {
public:
    struct Shadow {
        QImage image;
        std::vector<Compositing::Run> runs;
    };

    // The shadow `layer` casts (see BackdropBlur::shadow), made on first use for this
    // coverage, sigma and colour, with the runs of its pixels. The result stays valid until
    // the next call.
    static const Shadow& shadow(const QImage& layer, double sigma, const QColor& color);

    // The same for a layer whose coverage is known to be `coverage` (a value `coverageOf`
    // gave for a layer of the same coverage): a kept layer drawn again where it changed
    // need not be read whole when the change left its coverage as it was.
    static const Shadow& shadow(const QImage& layer, double sigma, const QColor& color, std::uint64_t coverage);

    // What names the coverage (alpha) of `layer` for the shadows kept.
    static std::uint64_t coverageOf(const QImage& layer);
};

}  // namespace render
