#pragma once

#include "Platform/UI/Geometry.h"

// The zoom, pan and paging rules of the gallery viewer. Pure.
namespace PelyxGalleryZoom {

inline constexpr double minimumScale = 1;
inline constexpr double maximumScale = 4;
inline constexpr double doubleTapScale = 2.5;
// The factor of one accessibility zoom step.
inline constexpr double zoomStep = 1.5;
// How far the wheel turns, in points of scroll, for one zoom step with Ctrl held: a mouse
// wheel's notch, so each notch zooms as "+" does.
inline constexpr double wheelPointsPerStep = 39;

// The scale limited to 1...4; NaN gives 1.
double clampedScale(double scale);
// The scale after the wheel turned by `deltaY` points with Ctrl held (negative, away from the
// user: in), within 1...4. A touchpad's small deltas zoom by as little as they move.
double wheeledScale(double scale, double deltaY);
// Back to 1 when zoomed in, else to 2.5.
double toggledScale(double scale);
// Per axis, the offset kept within half of the part of the zoomed page that exceeds the page
// (no pan at scale 1); a NaN component gives 0, a negative page extent no room.
ui::Size clampedOffset(ui::Size offset, double scale, ui::Size size);
// The index moved by `step` and kept within 0...count − 1 (0 without items).
int steppedIndex(int index, int step, int count);

}  // namespace PelyxGalleryZoom
