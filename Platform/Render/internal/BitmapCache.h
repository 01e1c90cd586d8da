#pragma once

#include <QBrush>
#include <QImage>
#include <memory>
#include <optional>

#include "Platform/UI/Bitmap.h"

namespace render {

// Bitmaps converted for drawing (premultiplied, tinted when they are templates), kept by the
// bitmap they came from while it lives in a frame: an image is drawn again and again, and
// converting its pixels every frame costs more than drawing them. A bitmap already in the
// painter's layout (a video frame) is drawn from its own memory, untinted. The cache
// holds each bitmap it keeps, so a new bitmap never takes a kept one's place. Main thread
// only.
class BitmapCache {
public:
    // `bitmap` as a premultiplied image, filled with `tint` where it covers when given (kept
    // for no tint or a colour; made anew for a gradient). Valid until the next call.
    static const QImage& image(const std::shared_ptr<const ui::Bitmap>& bitmap, const std::optional<QBrush>& tint);
};

}  // namespace render
