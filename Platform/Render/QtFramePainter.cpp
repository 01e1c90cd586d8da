#include "Platform/Render/QtFramePainter.h"

#include "Platform/Render/internal/DisplayListPainter.h"

namespace render {

QImage paintFrame(const ui::DisplayList& list, ui::Size size, double scale, QImage reuse, const QColor& background) {
    QImage image = paintDisplayList(list, size, scale, std::move(reuse), background);
    image.setDevicePixelRatio(scale > 0 ? scale : 1);
    return image;
}

}  // namespace render
