#include "Platform/Render/internal/Compositing.h"

#include <algorithm>
#include <cstdint>

namespace render {
void Compositing::drawOver(QPainter& painter, QPoint at, const QImage& source, double opacity) {
    auto* target = dynamic_cast<QImage*>(painter.device());
    const bool isPlain = target != nullptr && !painter.hasClipping() && target->format() == QImage::Format_ARGB32_Premultiplied &&
                         source.format() == QImage::Format_ARGB32_Premultiplied &&
                         painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    if (!isPlain) {
        painter.save();
        painter.resetTransform();
        painter.setOpacity(painter.opacity() * opacity);
        painter.drawImage(at, source);
        painter.restore();
        return;
    }
    const QRect area = QRect(at, source.size()).intersected(target->rect());
    const std::uint32_t factor = std::uint32_t(std::clamp(opacity * painter.opacity(), 0.0, 1.0) * 255 + 0.5);
    if (area.isEmpty() || factor == 0) {
        return;
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(target->scanLine(y)) + area.left();
        const auto* from = reinterpret_cast<const std::uint32_t*>(source.constScanLine(y - at.y())) + (area.left() - at.x());
        for (int x = 0; x < area.width(); ++x) {
            std::uint32_t pixel = from[x];
            if (pixel == 0) {
                continue;
            }
            if (factor != 255) {
                pixel = scaled(pixel, factor);
            }
            const std::uint32_t coverage = pixel >> 24;
            line[x] = coverage == 255 ? pixel : pixel + scaled(line[x], 255 - coverage);
        }
    }
}

}  // namespace render
