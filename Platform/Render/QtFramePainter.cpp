#include "Platform/Render/QtFramePainter.h"

#include "Platform/Render/internal/DisplayListPainter.h"

namespace render {

QImage paintFrame(const ui::DisplayList& list, ui::Size size, double scale, QImage reuse) {
    QImage image = paintDisplayList(list, size, scale, std::move(reuse));
    image.setDevicePixelRatio(scale > 0 ? scale : 1);
    return image;
}

}  // namespace render
