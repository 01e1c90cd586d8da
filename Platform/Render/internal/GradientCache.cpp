/*
 * Recognises gradients made of opaque stops and keeps the drawn pixels of up to three fills,
 * looked up by paint, rectangle and transform. A first request only records the fill and returns
 * null; the next match draws it into an image and finds its runs, and later matches return those
 * pixels unchanged.
 */
#include "Platform/Render/internal/GradientCache.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "Platform/Render/internal/QtConversions.h"

namespace render {
namespace {

struct Entry {
    ui::Paint paint;
    ui::Rect rect;
    QTransform transform;
    GradientCache::Pixels pixels;  // empty until the fill comes a second time
};

// A window shows one backdrop at a time, two while a theme changes.
constexpr std::size_t capacity = 3;

}  // namespace

bool GradientCache::isOpaqueGradient(const ui::Paint& paint) {
    const bool isGradient = paint.kind == ui::Paint::Kind::linearGradient ||
                            paint.kind == ui::Paint::Kind::radialGradient ||
                            paint.kind == ui::Paint::Kind::angularGradient;
    // The empty check is needed because `all_of` is true of an empty list.
    return isGradient && !paint.stops.empty() &&
           std::all_of(paint.stops.begin(), paint.stops.end(),
                       [](const ui::Paint::Stop& stop) { return stop.color.opacity >= 1; });
}

const GradientCache::Pixels* GradientCache::pixels(const ui::Paint& paint, const ui::Rect& rect,
                                                   const QTransform& transform) {
    static std::vector<Entry> entries;  // most recent last
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
        return entry.rect == rect && entry.transform == transform && entry.paint == paint;
    });
    if (found == entries.end()) {
        if (entries.size() >= capacity) {
            entries.erase(entries.begin());
        }
        entries.push_back({paint, rect, transform, {}});
        return nullptr;
    }
    // Moves the match to the back, so the front entry, dropped when full, is the least recently
    // used.
    std::rotate(found, found + 1, entries.end());
    Pixels& kept = entries.back().pixels;
    if (kept.image.isNull()) {
        const QRect area = transform.mapRect(toQt(rect)).toAlignedRect();
        kept.at = area.topLeft();
        // At least one pixel each way, since a null image marks a fill not yet drawn.
        kept.image = QImage(area.size().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
        kept.image.fill(Qt::transparent);
        QPainter painter(&kept.image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Maps points to device pixels first, then shifts the area's corner to the origin. A
        // rectangle from 0 to 100.25 points at scale 2 ends at 200.5, so the image is 201 wide and
        // its last column half covered.
        painter.setTransform(transform * QTransform::fromTranslate(-area.left(), -area.top()));
        QPainterPath path;
        path.addRect(toQt(rect));
        const QBrush brush = toQt(paint);
        Compositing::inBands(painter, QRect(QPoint(0, 0), kept.image.size()), [&] { painter.fillPath(path, brush); });
        painter.end();
        kept.runs = Compositing::runsOf(kept.image);
    }
    return &kept;
}

}  // namespace render
