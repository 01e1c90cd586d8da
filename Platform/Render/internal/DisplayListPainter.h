#pragma once

#include "Platform/UI/DisplayList.h"

#include <QImage>

namespace render {

/// Replays one display list into a new image of `size` points at `scale` pixels per point
/// (transparent where nothing is drawn).
QImage paintDisplayList(const ui::DisplayList& list, ui::Size size, double scale);

}  // namespace render
