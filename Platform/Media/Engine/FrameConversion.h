#pragma once

#include <QVideoFrame>
#include <memory>
#include <vector>

#include "Platform/UI/Bitmap.h"

namespace media {

// The bitmaps one player converts its frames into, reused once nothing else holds them (the
// screen has moved on to later frames): a frame then costs its conversion alone, not fresh
// memory to clear and fault in. Main thread only.
class FrameBitmaps {
public:
    // A bitmap of `width` x `height` in the renderer's layout, whose pixels the caller
    // overwrites whole.
    std::shared_ptr<ui::Bitmap> take(int width, int height);

private:
    std::vector<std::shared_ptr<ui::Bitmap>> bitmaps_;
    std::size_t next_ = 0;
};

// The frame's picture in the renderer's layout (premultiplied 0xAARRGGBB words) in a bitmap
// from `bitmaps`, or null when it cannot be mapped: converted once here, it is drawn as it is.
std::shared_ptr<const ui::Bitmap> bitmapFromFrame(const QVideoFrame& frame, FrameBitmaps& bitmaps);

}  // namespace media
