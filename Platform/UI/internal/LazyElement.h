#pragma once

// Lazy stacks and grids: children (usually ForEach items) are built only when they come
// into the visible part of the enclosing scroll view (plus a margin), and dropped when they
// leave it. The lines built are measured as they are whenever the container is; a line
// dropped keeps the extent it was last measured with, and a line never built takes the
// average of those known. When placing builds lines whose extent differs from what the
// container assumed, its size changes and its ancestors lay out again, as for any view whose
// size changes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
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

    // Building and dropping items while laying out changes this element's children, not the
    // layout of its ancestors: that follows from the size it answers (see noteSizeChange).
    // Builds or updates the element of item `index`.
    Element* realize(std::size_t index, Evaluation& evaluation);
    // The element of item `index`, if it is built.
    Element* built(std::size_t index) const;
    // Drops built items outside [first, last).
    void releaseOutside(std::size_t first, std::size_t last, Evaluation& evaluation);

    // Grid tracks across the axis: their lengths and the spacing after each.
    struct Track {
        double length = 0;
        double spacing = 8;
        Alignment alignment = Alignment::center;
    };
    std::vector<Track> resolveTracks(double available) const;
    // The tracks for a proposal across the axis (kept until another is asked for).
    const std::vector<Track>& tracksFor(std::optional<double> cross);
    std::size_t lineCount() const;
    std::size_t itemsPerLine() const { return data().isGrid ? std::max<std::size_t>(1, tracks_.size()) : 1; }
    double spacing() const { return data().spacing.value_or(8); }
    // The visible range along the axis, in this element's own coordinates (unbounded outside a
    // scroll view).
    std::pair<double, double> visibleRange() const;

    // A line's extent along the axis and across it (NaN along: never measured).
    struct LineExtent {
        double along = std::numeric_limits<double>::quiet_NaN();
        double across = 0;
        bool isKnown() const { return !std::isnan(along); }
    };
    // The lines measured so far, summed: the lines not measured take their average.
    struct KnownLines {
        double sum = 0;     // along the axis
        double widest = 0;  // across it
        std::size_t count = 0;
        void add(const LineExtent& extent) {
            sum += extent.along;
            widest = std::max(widest, extent.across);
            ++count;
        }
        double average() const { return count ? sum / double(count) : 0; }
        // The extents of `extents` that are known.
        static KnownLines of(const std::vector<LineExtent>& extents);
    };
    // The lines whose items are built, in order.
    std::vector<std::size_t> builtLines() const;
    // What measuring a line does with its items not built yet.
    enum class MissingItems : std::uint8_t { build, leaveOut };
    // Measures the items of `line` with `cross` across the axis (each in its track, for a
    // grid).
    LineExtent measureLine(std::size_t line, std::optional<double> cross, const std::vector<Track>& tracks,
                           LayoutPass& pass, MissingItems missing = MissingItems::build);
    // The size of `lines` lines of which `known` were measured.
    Size sizeOf(const KnownLines& known, std::size_t lines, const std::vector<Track>& tracks) const;
    // Whether some line was measured and its extent kept.
    bool hasMeasuredLines() const;
    // Whether the extents kept are those of the lines across `cross`.
    bool remembersExtents(std::optional<double> cross) const;
    // What the element answers across `cross`, its lines measured as they are now.
    Size sizeFor(std::optional<double> cross, const std::vector<Track>& tracks, LayoutPass& pass);

    // The lines that overlap the visible range, from `first` to `last` (`first` is the line
    // count when none does), the first starting at `start` along the axis.
    struct LinesInView {
        std::size_t first = 0;
        std::size_t last = 0;
        double start = 0;
    };
    LinesInView chooseLinesInView(std::optional<double> cross, const std::vector<Track>& tracks, LayoutPass& pass);
    // Places the items of `line`, measured as `extent`, from `lineStart` along the axis.
    void placeLine(std::size_t line, double lineStart, LineExtent extent, std::optional<double> cross,
                   const std::vector<Track>& tracks, LayoutPass& pass);
    // Whether every size answered in this layout still holds, the lines measured as they are now.
    bool answersHold(LayoutPass& pass);
    // Tells the ancestors that the size answered before no longer holds.
    void noteSizeChange(LayoutPass& pass);

    std::vector<Segment> segments_;
    std::size_t itemCount_ = 0;
    std::vector<std::size_t> realizedIndexes_;  // parallel to children
    std::vector<AnyHashable> realizedIds_;
    // Per line, as last measured with `extentsCross_` across.
    std::vector<LineExtent> extents_;
    std::optional<double> extentsCross_;
    bool hasExtents_ = false;
    // The sizes answered, by proposal across, most recent last (a few).
    struct Answer {
        std::optional<double> cross;
        Size size;
    };
    std::vector<Answer> answers_;
    std::uint64_t answersPass_ = 0;
    std::vector<Track> tracks_;
    double tracksFor_ = -1;
    std::vector<GridItem> tracksOf_;  // the grid items tracks_ were resolved from
};

}  // namespace ui::detail
