#pragma once

// For Qt hosts only (this header includes Qt): a display list painted straight into a QImage,
// without the copy into a ui::Bitmap that QtRasterizer makes.

#include <QColor>
#include <QImage>
#include <QRect>
#include <vector>

#include "Platform/UI/DisplayList.h"

namespace render {

// Replays `list` into a premultiplied ARGB32 image of `size` points at `scale` device pixels
// per point, drawn over `background` (transparent unless given: a window passes its
// background colour, so the frame is whole and glass blurs what is really beneath it); the
// image carries `scale` as its device pixel ratio. Pass the previous frame as `reuse`
// (moved, so it is not shared) to draw into its pixels when the size is unchanged; with
// `damage` as well (device pixels, from damageBetween), only those pixels are drawn again.
// Needs the fonts loaded (FontLibrary::load()). Main thread only.
QImage paintFrame(const ui::DisplayList& list, ui::Size size, double scale, QImage reuse = {},
                  const QColor& background = Qt::transparent, const std::vector<QRect>& damage = {});

// The device pixels (at `scale` per point) in which a frame drawn from `after` may differ
// from one drawn from `before`: a few rectangles, widened where glass reads what changed
// beneath it; none when nothing changed. Drawing only them over the frame of `before` gives
// the frame of `after`.
std::vector<QRect> damageBetween(const ui::DisplayList& before, const ui::DisplayList& after, double scale);

}  // namespace render
