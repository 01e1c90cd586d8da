#pragma once

#include "Platform/UI/Rasterizer.h"

namespace render {

// Replays display lists with QPainter into premultiplied ARGB32 images: anti-aliased fills
// and strokes, gradients, dashes, transforms, clips, layers with opacity, blur and shadow,
// text, symbols, bitmaps, glass regions (blurred from what is already drawn beneath them,
// neighbours of a container melted together) and focus rings. `scale` is the backing scale
// (1 or 2 device pixels per point). Needs the fonts loaded (FontLibrary::load()). Main
// thread only.
class QtRasterizer final : public ui::Rasterizer {
public:
    ui::Bitmap render(const ui::DisplayList& list, ui::Size size, double scale) override;
    std::vector<std::uint8_t> renderPng(const ui::DisplayList& list, ui::Size size, double scale) override;
};

}  // namespace render
