#pragma once

// The three drawn backdrops, painted into a canvas of the given size (origin top left, points).

#include "Platform/UI/Color.h"
#include "Platform/UI/GraphicsContext.h"

namespace BackdropDrawings {

// The theme colours the colour stage is made of, read once per evaluation.
struct StageColors {
    ui::Color background, textPrimary, primary, accent, secondary, surface;
};

void colourStage(ui::GraphicsContext& context, ui::Size size, const StageColors& colors);
void scene(ui::GraphicsContext& context, ui::Size size);
// White cells where row + column is even, black elsewhere, the last row and column cut off.
void checkerboard(ui::GraphicsContext& context, ui::Size size);

inline constexpr double checkerCell = 22;

}  // namespace BackdropDrawings
