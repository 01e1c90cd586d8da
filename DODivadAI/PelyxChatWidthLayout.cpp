/*
 * Narrows the width proposed to the first subview, then places that subview in the bounds without
 * narrowing again.
 */
#include "DODivadAI/PelyxChatWidthLayout.h"

#include <cmath>

#include "DODivadAI/PelyxChatBubbleMetrics.h"

ui::Size PelyxChatWidthLayout::sizeThatFits(const ui::ProposedSize& proposal,
                                            const ui::LayoutSubviews& subviews) const {
    if (subviews.empty()) return {};
    ui::ProposedSize capped = proposal;
    // Only a present, finite width is scaled: 333 at 0.8 becomes 266.
    if (capped.width && std::isfinite(*capped.width))
        capped.width =
            *capped.width > 0 ? std::floor(*capped.width * PelyxChatBubbleMetrics::clampedFraction(fraction)) : 0;
    return subviews.front().sizeThatFits(capped);
}

void PelyxChatWidthLayout::placeSubviews(const ui::Rect& bounds, const ui::ProposedSize&,
                                         const ui::LayoutSubviews& subviews) const {
    if (subviews.empty()) return;
    // Applying the fraction again here would shrink bounds of 300 to 240.
    subviews.front().place(bounds.origin, ui::UnitPoint::topLeading, ui::ProposedSize::fixed(bounds.size));
}
