#pragma once

// The drawings of the kit's progress views, as a progress view style: a capsule bar, a
// stroked circle or ring, or a row of segments, with the moving forms of indeterminate
// progress (still under Reduce Motion).

#include "DODivadComponents/PelyxProgressStyle.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Controls/ProgressView.h"
#include "Platform/UI/Font.h"

namespace pelyx_components {

// What the drawing needs of its progress view and theme.
struct PelyxProgressLook {
    PelyxProgressStyle style = PelyxProgressStyle::linear;
    // The number of segments of the steps drawing.
    int segments = 4;
    ui::Color fill;
    ui::Color track;
    // The colour and font of the percentage inside a ring.
    ui::Color text;
    ui::Font font;
    bool showsPercent = true;
    bool reduceMotion = false;
};

struct PelyxProgressDrawingStyle : ui::ProgressViewStyle {
    PelyxProgressLook look;

    explicit PelyxProgressDrawingStyle(PelyxProgressLook look) : look(std::move(look)) {}
    ui::View makeBody(ui::Context& cx, const ui::ProgressViewStyleConfiguration& configuration) const override;
};

}  // namespace pelyx_components
