/*
 * Fills a path with the blurred backdrop under a tint, building the result in an image of its own
 * and laying that over the target. The image is kept under a key made from the shape, blur, tint
 * and a hash of the backdrop pixels sampled, so a change beneath leads to a new fill.
 */
#include "Platform/Render/internal/MaterialPainter.h"

#include <cmath>

#include "Platform/Render/internal/BackdropBlur.h"
#include "Platform/Render/internal/Compositing.h"
#include "Platform/Render/internal/KeptImages.h"

namespace render {
namespace {

QByteArray keyOf(const QPainterPath& path, const QRect& area, double sigma, const QColor& tint, std::uint64_t beneath) {
    QByteArray key;
    // Rounds to sixteenths: 10.03 and 10 both give 160, while 10.05 gives 161.
    auto add = [&key](double value) { key += QByteArray::number(qlonglong(std::llround(value * 16))) + ','; };
    for (int index = 0; index < path.elementCount(); ++index) {
        add(path.elementAt(index).x);
        add(path.elementAt(index).y);
    }
    add(area.left());
    add(area.top());
    add(sigma);
    key += QByteArray::number(tint.rgba64()) + ',' + QByteArray::number(qulonglong(beneath));
    return key;
}

}  // namespace

void MaterialPainter::paint(QPainter& painter, const QImage& backdrop, const QPainterPath& path, double sigma,
                            const QColor& tint) {
    const QRect area = path.boundingRect().toAlignedRect().intersected(backdrop.rect());
    if (area.isEmpty()) {
        return;
    }
    static KeptImages kept(qsizetype(16) << 20);
    const QByteArray key =
        keyOf(path, area, sigma, tint, BackdropBlur::pixelHash(backdrop, BackdropBlur::sampledRegion(area, sigma)));
    const KeptImages::Kept* fill = kept.find(key);
    if (fill == nullptr) {
        QImage made(area.size(), QImage::Format_ARGB32_Premultiplied);
        made.fill(Qt::transparent);
        QPainter drawing(&made);
        drawing.setRenderHint(QPainter::Antialiasing);
        // The image starts at the area's corner, so the path moves there too.
        const QPainterPath local = path.translated(-area.topLeft());
        drawing.setClipPath(local);
        drawing.drawImage(0, 0, BackdropBlur::blurred(backdrop, area, sigma));
        drawing.fillPath(local, tint);
        // The painter must let go of the image before it is moved into the store.
        drawing.end();
        fill = &kept.store(key, std::move(made));
    }
    Compositing::drawOver(painter, area.topLeft(), fill->image, fill->runs);
}

}  // namespace render
