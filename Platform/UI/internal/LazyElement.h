#pragma once

// Lazy stacks and grids: children (usually ForEach items) are built only when they come
// into the visible part of the enclosing scroll view (plus a margin), and dropped when they
// leave it. Sizes of items not yet built are estimated from the average of those measured.

#include <cmath>
#include <vector>

#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/LazyGrid.h"

namespace ui::detail {

struct LazyData {
    bool isGrid = false;
    Axis axis = Axis::vertical;               // the axis along which the content grows
    const AlignmentKey* alignment = nullptr;  // across the axis (stacks), or of the grid
    std::optional<double> spacing;            // between items (stacks) or lines (grids)
    std::vector<GridItem> tracks;             // columns (vertical grids) or rows
    std::vector<View> children;
};

class LazyElement final : public DataElement<LazyElement, LazyData> {
public:
    void update(Evaluation& evaluation) override;
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override;
    // Which items are built follows what the scroll view shows: they are chosen again.
    void moveBy(double dx, double dy, LayoutPass& pass) override;
    bool dependsOnPosition() const override { return true; }
    const std::vector<AnyHashable>* childIds() const override { return &realizedIds_; }
    std::string dumpName() const override;

    std::size_t itemCount() const { return itemCount_; }

private:
    struct Segment {
        std::shared_ptr<const ForEachSource> source;  // null: a single static view
        View view;
        std::size_t start = 0;
        std::size_t count = 1;
    };
    AnyHashable itemId(std::size_t index) const;
    View itemView(std::size_t index) const;
    const Segment& segmentOf(std::size_t index) const;

    // Builds or updates the element of item `index`; returns its position in `children`.
    Element* realize(std::size_t index, Evaluation& evaluation);
    // Drops built items outside [first, last).
    void releaseOutside(std::size_t first, std::size_t last, Evaluation& evaluation);

    // Grid tracks across the axis: their lengths and the spacing after each.
    struct Track {
        double length = 0;
        double spacing = 8;
        Alignment alignment = Alignment::center;
    };
    std::vector<Track> resolveTracks(double available) const;
    std::size_t lineCount() const;
    std::size_t itemsPerLine() const { return data().isGrid ? std::max<std::size_t>(1, tracks_.size()) : 1; }
    double lineExtent(std::size_t line) const;
    void noteExtent(std::size_t line, double extent);
    double spacing() const { return data().spacing.value_or(8); }
    // The visible range along the axis, in this element's own coordinates.
    std::pair<double, double> visibleRange() const;

    std::vector<Segment> segments_;
    std::size_t itemCount_ = 0;
    std::vector<std::size_t> realizedIndexes_;  // parallel to children
    std::vector<AnyHashable> realizedIds_;
    std::vector<float> extents_;  // per line along the axis; NaN when not measured
    double knownSum_ = 0;
    std::size_t knownCount_ = 0;
    double crossExtent_ = 0;        // the widest item across, measured at crossMeasuredFor_
    double crossMeasuredFor_ = -1;  // the last finite length proposed across
    std::vector<Track> tracks_;
    double tracksFor_ = -1;
    std::vector<GridItem> tracksOf_;  // the grid items tracks_ were resolved from
};

}  // namespace ui::detail
