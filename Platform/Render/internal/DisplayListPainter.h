#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <vector>

#include "Platform/UI/DisplayList.h"

namespace render {

// Replays one display list into an image of `size` points at `scale` pixels per point, over
// `background` (transparent where nothing is drawn, unless given). `reuse`, when it is an
// unshared image of the right size, is drawn into instead of a new one (a window's previous
// frame: no new pages to fault in every frame). Given `damage` (frame pixels) and the frame
// drawn before as `reuse`, only the damaged pixels are drawn again; an empty list (or a
// `reuse` that does not fit) draws the whole frame.
QImage paintDisplayList(const ui::DisplayList& list, ui::Size size, double scale, QImage reuse = {},
                        const QColor& background = Qt::transparent, const std::vector<QRect>& damage = {});

}  // namespace render
