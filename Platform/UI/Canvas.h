#pragma once

// ui::Canvas: a view drawn by code. It takes the space offered and calls `renderer` with a
// graphics context and its size whenever the window draws.
//
//   ui::Canvas([points](ui::GraphicsContext& g, ui::Size size) {
//       ui::Path line; line.addLines(scaled(points, size));
//       g.stroke(line, ui::ShapeStyle::tint, 2);
//   })

#include <functional>

#include "Platform/UI/GraphicsContext.h"
#include "Platform/UI/View.h"

namespace ui {

class Canvas : public View {
public:
    explicit Canvas(std::function<void(GraphicsContext&, Size)> renderer);
};

}  // namespace ui
