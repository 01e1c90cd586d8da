#pragma once

// ui::Rasterizer: turns a display list into pixels. The Qt renderer implements it; tests use
// it through TestHost::capture() when the backend is linked.

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/UI/Bitmap.h"
#include "Platform/UI/DisplayList.h"

namespace ui {

class Rasterizer {
public:
    virtual ~Rasterizer() = default;
    // The frame `size` points large at `scale` pixels per point (straight alpha RGBA).
    virtual Bitmap render(const DisplayList& list, Size size, double scale) = 0;
    // The same encoded as PNG.
    virtual std::vector<std::uint8_t> renderPng(const DisplayList& list, Size size, double scale) = 0;
};

}  // namespace ui
