#pragma once

// Reads what a window draws over an area, for tests of feedback that only shows in the drawing
// (hover rings, a lifted row, a drop line).

#include <cstddef>

#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Testing/TestHost.h"

// The fills and strokes of the current frame that touch `area`.
inline std::size_t paintsOver(ui::TestHost& host, const ui::Rect& area) {
    std::size_t count = 0;
    const ui::DisplayList& list = host.displayList();
    for (const auto* fill : list.all<ui::display::FillPath>())
        count += area.intersects(fill->path.boundingRect()) ? 1 : 0;
    for (const auto* stroke : list.all<ui::display::StrokePath>())
        count += area.intersects(stroke->path.boundingRect()) ? 1 : 0;
    return count;
}

// Layers cast with a shadow in the current frame.
inline std::size_t shadowedLayers(ui::TestHost& host) {
    std::size_t count = 0;
    for (const auto* layer : host.displayList().all<ui::display::PushLayer>()) count += layer->shadow ? 1 : 0;
    return count;
}
