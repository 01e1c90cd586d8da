#include "Platform/Media/internal/FrameConversion.h"

#include <QImage>

#include <cstring>

namespace media {

std::shared_ptr<const ui::Bitmap> bitmapFromFrame(const QVideoFrame& frame) {
    const QImage image = frame.toImage().convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull()) return nullptr;
    auto bitmap = std::make_shared<ui::Bitmap>(image.width(), image.height());
    const std::size_t rowBytes = std::size_t(image.width()) * 4;
    for (int row = 0; row < image.height(); ++row)
        std::memcpy(bitmap->pixel(0, row), image.constScanLine(row), rowBytes);
    return bitmap;
}

}  // namespace media
