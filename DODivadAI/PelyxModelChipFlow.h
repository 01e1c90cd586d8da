#pragma once

#include "Platform/UI/Layout.h"

// Lays chips out in lines, like words: each at its ideal size, left to right from the leading
// edge, a new line when the next chip would pass the width (a chip wider than the width sits
// alone on its line and overflows). Lines are top-aligned; the next line starts below the
// tallest chip of the line plus `spacing`, which is also the gap between chips. Sized with an
// unspecified width, all chips stand on one line. The reported width is the widest line's.
//
//   ui::CustomLayout(PelyxModelChipFlow(6), chips)
struct PelyxModelChipFlow : ui::Layout {
    explicit PelyxModelChipFlow(double spacing) : spacing(spacing) {}

    double spacing;

    ui::Size sizeThatFits(const ui::ProposedSize& proposal, const ui::LayoutSubviews& subviews) const override;
    void placeSubviews(const ui::Rect& bounds, const ui::ProposedSize& proposal,
                       const ui::LayoutSubviews& subviews) const override;
};
