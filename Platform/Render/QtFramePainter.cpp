/*
 * Gives Qt hosts the painted QImage itself and the damage between two frames, both by way of the
 * internal painter and comparison.
 */
#include "Platform/Render/QtFramePainter.h"

#include "Platform/Render/internal/Damage.h"
#include "Platform/Render/internal/DisplayListPainter.h"

namespace render {

QImage paintFrame(const ui::DisplayList& list, ui::Size size, double scale, QImage reuse, const QColor& background,
                  const std::vector<QRect>& damage) {
    QImage image = paintDisplayList(list, size, scale, std::move(reuse), background, damage);
    // Makes Qt measure the image in points: 1200 pixels at scale 2 count as 600 wide. A scale of
    // zero or less counts as 1.
    image.setDevicePixelRatio(scale > 0 ? scale : 1);
    return image;
}

std::vector<QRect> damageBetween(const ui::DisplayList& before, const ui::DisplayList& after, double scale) {
    return Damage::between(before, after, scale > 0 ? scale : 1);
}

}  // namespace render
