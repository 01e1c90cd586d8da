#pragma once

#include "Platform/UI/Bitmap.h"

#include <QVideoFrame>

#include <memory>

namespace media {

// The frame's picture as straight-alpha RGBA pixels, or null when it cannot be mapped. Video is
// opaque, so its pixels need no premultiplication either way.
std::shared_ptr<const ui::Bitmap> bitmapFromFrame(const QVideoFrame& frame);

}  // namespace media
