/*
 * Measures and places the featured block from one formula, a third of the width left after two
 * gaps, so both passes agree on the squares.
 */
#include "DODivadMedia/PelyxGalleryLayout.h"

#include <algorithm>
#include <cmath>

ui::Size PelyxGalleryFeaturedLayout::sizeThatFits(const ui::ProposedSize& proposal, const ui::LayoutSubviews&) const {
    const double width = proposal.width && std::isfinite(*proposal.width) ? *proposal.width : 320;
    // With width 312 and spacing 6, third is (312 − 12) / 3 = 100 and the height is 206.
    const double third = std::max(0.0, (width - 2 * spacing) / 3);
    return {width, 2 * third + spacing};
}

void PelyxGalleryFeaturedLayout::placeSubviews(const ui::Rect& bounds, const ui::ProposedSize&,
                                               const ui::LayoutSubviews& subviews) const {
    const double third = std::max(0.0, (bounds.width() - 2 * spacing) / 3);
    const double big = 2 * third + spacing;
    for (std::size_t index = 0; index < subviews.size(); ++index) {
        const auto& subview = subviews[index];
        switch (index) {
            case 0: subview.place(bounds.origin, ui::UnitPoint::topLeading, ui::ProposedSize::fixed({big, big})); break;
            case 1:
                // In that example big is 206, so from the bounds' origin the small squares start
                // at x 212, at y 0 and 106, and the lower one ends level with the large one at
                // 206.
                subview.place({bounds.x() + big + spacing, bounds.y()}, ui::UnitPoint::topLeading,
                              ui::ProposedSize::fixed({third, third}));
                break;
            case 2:
                subview.place({bounds.x() + big + spacing, bounds.y() + third + spacing}, ui::UnitPoint::topLeading,
                              ui::ProposedSize::fixed({third, third}));
                break;
            default: subview.place(bounds.origin, ui::UnitPoint::topLeading, ui::ProposedSize::zero()); break;
        }
    }
}
