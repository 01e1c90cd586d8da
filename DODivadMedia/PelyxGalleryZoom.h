#pragma once

#include "Platform/UI/Geometry.h"

/// The zoom, pan and paging rules of the gallery viewer. Pure.
namespace PelyxGalleryZoom {

inline constexpr double minimumScale = 1;
inline constexpr double maximumScale = 4;
inline constexpr double doubleTapScale = 2.5;
/// The factor of one accessibility zoom step.
inline constexpr double zoomStep = 1.5;

/// The scale limited to 1...4; NaN gives 1.
double clampedScale(double scale);
/// Back to 1 when zoomed in, else to 2.5.
double toggledScale(double scale);
/// Per axis, the offset kept within half of the part of the zoomed page that exceeds the page
/// (no pan at scale 1); a NaN component gives 0, a negative page extent no room.
ui::Size clampedOffset(ui::Size offset, double scale, ui::Size size);
/// The index moved by `step` and kept within 0...count − 1 (0 without items).
int steppedIndex(int index, int step, int count);

}  // namespace PelyxGalleryZoom
