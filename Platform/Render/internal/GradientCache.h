#pragma once

#include <QImage>
#include <QPoint>
#include <QTransform>
#include <vector>

#include "Platform/Render/internal/Compositing.h"
#include "Platform/UI/Paint.h"
#include "Platform/UI/Path.h"

namespace render {

// Large opaque gradients (a window's backdrop) kept as pixels: a frame copies the rows of an
// unchanged backdrop instead of computing the gradient for each of its pixels. A gradient is
// kept from the second frame that draws it, so one that changes every frame (an animated
// backdrop) costs nothing extra. Main thread only.
class GradientCache {
public:
    struct Pixels {
        QImage image;
        QPoint at;  // the device pixel of the image's top-left
        std::vector<Compositing::Run> runs;
    };

    // Whether `paint` is a gradient whose every stop is opaque.
    static bool isOpaqueGradient(const ui::Paint& paint);

    // The pixels of `rect` (points) filled with the opaque gradient `paint` under `transform`
    // (points to device pixels, scale and translation only), the rectangle's edge pixels
    // keeping their partial coverage; null the first time this fill is asked for. Valid
    // until the next call.
    static const Pixels* pixels(const ui::Paint& paint, const ui::Rect& rect, const QTransform& transform);
};

}  // namespace render
