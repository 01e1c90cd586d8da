#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace render {

// Fills shapes with backdrop materials: what lies beneath, blurred, under the material's
// tint. A finished fill is kept while the pixels beneath it stay the same, as glass is.
class MaterialPainter {
public:
    // Fills `path` (device pixels of `backdrop`, the pixels beneath in the painter's device)
    // blurred by `sigma` pixels, under `tint`. The painter's clip applies; its transform is
    // ignored.
    static void paint(QPainter& painter, const QImage& backdrop, const QPainterPath& path, double sigma,
                      const QColor& tint);
};

}  // namespace render
