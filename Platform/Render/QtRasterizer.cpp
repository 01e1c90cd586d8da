/*
 * Paints a display list into a QImage, then either copies the pixels into a ui::Bitmap or encodes
 * them as PNG.
 */
#include "Platform/Render/QtRasterizer.h"

#include <QBuffer>

#include "Platform/Render/internal/DisplayListPainter.h"

namespace render {

ui::Bitmap QtRasterizer::render(const ui::DisplayList& list, ui::Size size, double scale) {
    // This format has straight alpha and bytes in the order red, green, blue, alpha on every
    // platform.
    const QImage image = paintDisplayList(list, size, scale).convertToFormat(QImage::Format_RGBA8888);
    ui::Bitmap bitmap(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        // Copied row by row at four bytes a pixel, so 100 pixels take 400 bytes.
        std::copy_n(image.constScanLine(y), std::size_t(image.width()) * 4, bitmap.pixel(0, y));
    }
    return bitmap;
}

std::vector<std::uint8_t> QtRasterizer::renderPng(const ui::DisplayList& list, ui::Size size, double scale) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    paintDisplayList(list, size, scale).save(&buffer, "PNG");
    return {encoded.begin(), encoded.end()};
}

}  // namespace render
