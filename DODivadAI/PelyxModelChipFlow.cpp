/*
 * Places chips in wrapped lines and reports the room they take. Sizing and placing both run the
 * same arrangement from scratch, sizing with the proposed width (infinite when there is none) and
 * placing with the width of the final bounds, so no positions are stored between the two calls.
 */
#include "DODivadAI/PelyxModelChipFlow.h"

#include <algorithm>
#include <vector>

namespace {

struct Arrangement {
    std::vector<ui::Point> positions;
    ui::Size size;
};

// The one routine behind sizing and placing, so both always agree.
Arrangement arrange(const ui::LayoutSubviews& subviews, double maxWidth, double spacing) {
    Arrangement result;
    double x = 0;
    double y = 0;
    double lineHeight = 0;
    double widest = 0;
    for (const ui::LayoutSubview& subview : subviews) {
        const ui::Size size = subview.sizeThatFits(ui::ProposedSize::unspecified());
        // The test on `x` keeps a line's first chip where it is, however wide. With spacing 6 and
        // width 100, chips of 40 and 50 end at 96, and a third of 30 would end at 132, so it
        // wraps.
        if (x > 0 && x + size.width > maxWidth) {
            y += lineHeight + spacing;
            x = 0;
            lineHeight = 0;
        }
        result.positions.push_back({x, y});
        lineHeight = std::max(lineHeight, size.height);
        x += size.width + spacing;
        widest = std::max(widest, x - spacing);
    }
    // `y` is the top of the last line, so that line's height is still to be added.
    result.size = subviews.empty() ? ui::Size{} : ui::Size{widest, y + lineHeight};
    return result;
}

}  // namespace

ui::Size PelyxModelChipFlow::sizeThatFits(const ui::ProposedSize& proposal, const ui::LayoutSubviews& subviews) const {
    return arrange(subviews, proposal.width.value_or(ui::infinity), spacing).size;
}

void PelyxModelChipFlow::placeSubviews(const ui::Rect& bounds, const ui::ProposedSize&,
                                       const ui::LayoutSubviews& subviews) const {
    const Arrangement arrangement = arrange(subviews, bounds.width(), spacing);
    for (std::size_t index = 0; index < subviews.size(); ++index) {
        const ui::Point at = arrangement.positions[index];
        subviews[index].place({bounds.x() + at.x, bounds.y() + at.y}, ui::UnitPoint::topLeading,
                              ui::ProposedSize::unspecified());
    }
}
