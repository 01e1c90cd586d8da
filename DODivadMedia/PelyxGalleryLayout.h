#pragma once

#include "DODivadCore/PelyxRawEnum.h"
#include "Platform/UI/Layout.h"

// How a gallery arranges its thumbnails: a plain adaptive grid, or the first three images
// featured (one large beside two small) above a three-column grid of the rest.
enum class PelyxGalleryLayout { grid, featured };

template <>
struct PelyxRawEnumTraits<PelyxGalleryLayout> {
    static constexpr std::array<std::string_view, 2> rawValues{"grid", "featured"};
};

// The images the featured arrangement takes.
inline constexpr int featuredItemCount = 3;

// Featured needs more than two items; with fewer the plain grid is used.
constexpr bool usesFeaturedArrangement(PelyxGalleryLayout layout, int itemCount) {
    return layout == PelyxGalleryLayout::featured && itemCount > 2;
}

// One large square beside two small ones stacked: with w the proposed width (320 when none
// or not finite) and third = max(0, (w − 2 × spacing) / 3), it is w wide and 2 × third +
// spacing high; the large one is that square, the small ones third by third. Subviews beyond
// three get a zero proposal.
struct PelyxGalleryFeaturedLayout : ui::Layout {
    double spacing = 6;

    explicit PelyxGalleryFeaturedLayout(double spacing) : spacing(spacing) {}
    ui::Size sizeThatFits(const ui::ProposedSize& proposal, const ui::LayoutSubviews& subviews) const override;
    void placeSubviews(const ui::Rect& bounds, const ui::ProposedSize& proposal,
                       const ui::LayoutSubviews& subviews) const override;
};
