#include "Platform/Render/internal/BitmapCache.h"

#include <QPainter>
#include <map>
#include <tuple>

namespace render {
namespace {

// Kept images are dropped all at once beyond this (a new screen of pictures).
constexpr qsizetype byteBudget = qsizetype(64) << 20;

struct Kept {
    std::shared_ptr<const ui::Bitmap> bitmap;
    QImage image;
};

}  // namespace

const QImage& BitmapCache::image(const std::shared_ptr<const ui::Bitmap>& bitmap, const std::optional<QBrush>& tint) {
    static std::map<std::tuple<const ui::Bitmap*, bool, QRgb>, Kept> kept;
    static qsizetype bytes = 0;
    static QImage unkept;
    const bool isNative = bitmap->layout == ui::BitmapLayout::premultipliedArgb32;
    if (isNative && !tint) {
        // Already in the painter's format (a video frame): drawn straight from its memory.
        unkept = QImage(bitmap->pixels.data(), bitmap->width, bitmap->height, bitmap->width * 4,
                        QImage::Format_ARGB32_Premultiplied);
        return unkept;
    }
    const bool isKept = !tint || tint->style() == Qt::SolidPattern;
    const auto key = std::make_tuple(bitmap.get(), tint.has_value(), tint ? tint->color().rgba() : QRgb(0));
    if (const auto found = kept.find(key); isKept && found != kept.end()) {
        return found->second.image;
    }
    // Bitmaps only the cache holds will not be drawn again (a video's earlier frames): their
    // memory goes to what comes next, and their owners may reuse them.
    if (isKept)
        std::erase_if(kept, [](const auto& entry) {
            if (entry.second.bitmap.use_count() > 1) return false;
            bytes -= entry.second.image.sizeInBytes();
            return true;
        });
    const QImage pixels(bitmap->pixels.data(), bitmap->width, bitmap->height, bitmap->width * 4,
                        isNative ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGBA8888);
    QImage drawn = isNative ? pixels.copy() : pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (tint) {
        QPainter painter(&drawn);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(drawn.rect(), *tint);
    }
    if (!isKept) {
        unkept = std::move(drawn);
        return unkept;
    }
    if (bytes + drawn.sizeInBytes() > byteBudget) {
        kept.clear();
        bytes = 0;
    }
    bytes += drawn.sizeInBytes();
    return kept.emplace(key, Kept{bitmap, std::move(drawn)}).first->second.image;
}

}  // namespace render
