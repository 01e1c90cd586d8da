#pragma once

// How well the labels of a frame stand out from what is drawn behind them, measured on the
// pixels the Qt renderer draws: each text and symbol is compared with the very pixels beneath
// it (the frame drawn again without labels), as a person's eye compares them. Tests use it to
// hold labels legible over any backdrop; the renderer's Qt types stay private.
//
//   ui::TestHost host(view, render::withQtText({.size = {600, 400}}));
//   for (const auto& label : render::labelContrasts(host.displayList(), {600, 400}))
//       if (label.isOnGlass && label.attainable >= ui::minimumTextContrast)
//           EXPECT_GE(label.contrast, ui::minimumTextContrast) << label.text;

#include <string>
#include <vector>

#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Geometry.h"

namespace render {

struct LabelContrast {
    std::string text;        // the label's text, or a symbol's name
    ui::Rect frame;          // in window points
    bool isOnGlass = false;  // drawn over a glass shape
    // The contrast ratio (1...21, relative luminance as for text on screens) between the
    // label's fully inked pixels and the pixels beneath them: the worst such pixel.
    double contrast = 21;
    // The best contrast the label's colour (with its opacity) reaches over plain white or
    // plain black: what no backdrop could better (a dimmed or secondary label stays below
    // ui::minimumTextContrast).
    double attainable = 21;
};

// Every text and symbol of `list` (a frame `size` points large) that leaves ink at `scale`.
std::vector<LabelContrast> labelContrasts(const ui::DisplayList& list, ui::Size size, double scale = 2);

}  // namespace render
