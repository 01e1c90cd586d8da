#pragma once

// ui::Bitmap: pixels in memory, four bytes each, rows top to bottom without padding. Images of
// the gallery and sample artwork are drawn into bitmaps as 8-bit RGBA with straight (not
// premultiplied) alpha; decoded video frames come in the renderer's own layout, which it draws
// without converting them again.

#include <cstdint>
#include <vector>

namespace ui {

enum class BitmapLayout : std::uint8_t {
    rgba,  // bytes R, G, B, A; straight alpha
    // One 32-bit word 0xAARRGGBB in the machine's byte order, premultiplied alpha.
    premultipliedArgb32,
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
    BitmapLayout layout = BitmapLayout::rgba;

    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width), height(height), pixels(std::size_t(width) * std::size_t(height) * 4, 0) {}
    bool isValid() const {
        return width > 0 && height > 0 && pixels.size() == std::size_t(width) * std::size_t(height) * 4;
    }
    std::uint8_t* pixel(int x, int y) {
        return pixels.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
    }
    const std::uint8_t* pixel(int x, int y) const {
        return pixels.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
    }
    friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

}  // namespace ui
