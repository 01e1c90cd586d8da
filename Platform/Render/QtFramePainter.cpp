#include "Platform/Render/QtFramePainter.h"

#include "Platform/Render/internal/DisplayListPainter.h"

namespace render {

QImage paintFrame(const ui::DisplayList& list, ui::Size size, double scale) {
    QImage image = paintDisplayList(list, size, scale);
    image.setDevicePixelRatio(scale > 0 ? scale : 1);
    return image;
}

}  // namespace render
