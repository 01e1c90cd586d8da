#pragma once

#include "Platform/UI/Layout.h"

// The layout that keeps a chat bubble to a share of the width it is offered. It uses only
// its first subview: a positive width proposal becomes floor(width × the clamped fraction)
// (PelyxChatBubbleMetrics::clampedFraction), a width of 0 or less becomes 0, and unspecified,
// infinite or NaN widths pass unchanged, as does the height. The subview is placed at the
// bounds' origin, proposed the bounds' size. With no subview the size is zero.
//
//   ui::CustomLayout(PelyxChatWidthLayout(0.8), {bubble})
struct PelyxChatWidthLayout : ui::Layout {
    explicit PelyxChatWidthLayout(double fraction = 0.8) : fraction(fraction) {}

    // The share of the offered width, unclamped (it is clamped when used).
    double fraction;

    ui::Size sizeThatFits(const ui::ProposedSize& proposal, const ui::LayoutSubviews& subviews) const override;
    void placeSubviews(const ui::Rect& bounds, const ui::ProposedSize& proposal,
                       const ui::LayoutSubviews& subviews) const override;
};
