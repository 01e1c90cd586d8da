#include "Platform/Render/internal/Compositing.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace render {

void Compositing::adjustColors(QImage& image, double saturation, double brightness) {
    if ((saturation == 1 && brightness == 0) || image.format() != QImage::Format_ARGB32_Premultiplied) {
        return;
    }
    // Rec. 709 luminance weights of red, green and blue, applied to the stored components.
    const float amount = float(saturation);
    const float lift = float(brightness);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 0) {
                continue;
            }
            const float channels[3] = {float(qRed(pixel)), float(qGreen(pixel)), float(qBlue(pixel))};
            const float luminance = 0.2126f * channels[0] + 0.7152f * channels[1] + 0.0722f * channels[2];
            int adjusted[3];
            for (int channel = 0; channel < 3; ++channel) {
                // Premultiplied: the grey and the brightness both scale with the coverage.
                const float value = luminance + (channels[channel] - luminance) * amount + lift * float(alpha);
                adjusted[channel] = std::clamp(int(value + 0.5f), 0, alpha);
            }
            line[x] = qRgba(adjusted[0], adjusted[1], adjusted[2], alpha);
        }
    }
}

QImage* Compositing::plainTarget(QPainter& painter) {
    auto* target = dynamic_cast<QImage*>(painter.device());
    const bool isPlain = target != nullptr && !painter.hasClipping() && target->format() == QImage::Format_ARGB32_Premultiplied &&
                         painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() >= 1;
    return isPlain ? target : nullptr;
}

void Compositing::drawOver(QPainter& painter, QPoint at, const QImage& source, double opacity) {
    QImage* target = source.format() == QImage::Format_ARGB32_Premultiplied ? plainTarget(painter) : nullptr;
    if (target == nullptr) {
        painter.save();
        painter.resetTransform();
        painter.setOpacity(painter.opacity() * opacity);
        painter.drawImage(at, source);
        painter.restore();
        return;
    }
    const QRect area = QRect(at, source.size()).intersected(target->rect());
    const std::uint32_t factor = std::uint32_t(std::clamp(opacity, 0.0, 1.0) * 255 + 0.5);
    if (area.isEmpty() || factor == 0) {
        return;
    }
    uchar* const targetBits = target->bits();
    const qsizetype targetStride = target->bytesPerLine();
    const uchar* const sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    const int width = area.width();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(targetBits + y * targetStride) + area.left();
        const auto* from = reinterpret_cast<const std::uint32_t*>(sourceBits + (y - at.y()) * sourceStride) + (area.left() - at.x());
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = from[x];
            if (pixel == 0) {
                continue;
            }
            if (factor == 255 && pixel >= 0xff000000u) {
                // An opaque run replaces what is beneath: copy it whole.
                int end = x + 1;
                while (end < width && from[end] >= 0xff000000u) {
                    ++end;
                }
                std::memcpy(line + x, from + x, std::size_t(end - x) * sizeof(std::uint32_t));
                x = end - 1;
                continue;
            }
            if (factor != 255) {
                pixel = scaled(pixel, factor);
            }
            line[x] = over(pixel, line[x]);
        }
    }
}

std::vector<Compositing::Run> Compositing::runsOf(const QImage& image) {
    std::vector<Run> runs;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        return runs;
    }
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < width;) {
            if (line[x] == 0) {
                ++x;
                continue;
            }
            const bool isOpaque = line[x] >= 0xff000000u;
            int end = x + 1;
            while (end < width && line[end] != 0 && (line[end] >= 0xff000000u) == isOpaque) {
                ++end;
            }
            runs.push_back({y, x, end - x, isOpaque});
            x = end;
        }
    }
    return runs;
}

void Compositing::drawOver(QPainter& painter, QPoint at, const QImage& source, const std::vector<Run>& runs) {
    QImage* target = source.format() == QImage::Format_ARGB32_Premultiplied ? plainTarget(painter) : nullptr;
    if (target == nullptr) {
        drawOver(painter, at, source);
        return;
    }
    const QRect bounds = target->rect();
    uchar* const targetBits = target->bits();
    const qsizetype targetStride = target->bytesPerLine();
    const uchar* const sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    for (const Run& run : runs) {
        const int y = at.y() + run.y;
        const int left = std::max(at.x() + run.start, bounds.left());
        const int right = std::min(at.x() + run.start + run.length, bounds.right() + 1);
        if (y < bounds.top() || y > bounds.bottom() || left >= right) {
            continue;
        }
        auto* line = reinterpret_cast<std::uint32_t*>(targetBits + y * targetStride) + left;
        const auto* from = reinterpret_cast<const std::uint32_t*>(sourceBits + run.y * sourceStride) + (left - at.x());
        if (run.isOpaque) {
            std::memcpy(line, from, std::size_t(right - left) * sizeof(std::uint32_t));
            continue;
        }
        for (int x = 0; x < right - left; ++x) {
            line[x] = over(from[x], line[x]);
        }
    }
}

}  // namespace render
