#pragma once

#include "Platform/Render/internal/Compositing.h"

#include <QColor>
#include <QImage>

#include <vector>

namespace render {

/// Shadows cast by layers, kept by the coverage that casts them: a card's shadow is the same
/// every frame while the shape of its content is, and blurring it again costs more than
/// reading the content's coverage once. Main thread only.
class ShadowCache {
public:
    struct Shadow {
        QImage image;
        std::vector<Compositing::Run> runs;
    };

    /// The shadow `layer` casts (see BackdropBlur::shadow), made on first use for this
    /// coverage, sigma and colour, with the runs of its pixels. The result stays valid until
    /// the next call.
    static const Shadow& shadow(const QImage& layer, double sigma, const QColor& color);
};

}  // namespace render
