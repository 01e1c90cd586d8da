/*
 * Builds, measures and places the children of lazy stacks and grids, keeping only the items near
 * the viewport of an enclosing scroll view. An update flattens the children into segments and
 * reconciles the items already built. Measuring answers a size from measured lines plus an average
 * for the others; placing chooses the lines in view, drops the rest and positions what remains.
 * The realized indexes and ids run parallel to the child elements, so the three change together.
 * Line extents recorded by placing feed later measurements, and placing ends by checking the sizes
 * answered before, asking for another layout when one no longer holds.
 */
#include "Platform/UI/LazyStack.h"

#include <algorithm>
#include <utility>

#include "Platform/UI/AffineTransform.h"
#include "Platform/UI/Extension/ContainerElements.h"
#include "Platform/UI/Extension/Evaluation.h"
#include "Platform/UI/Extension/LayoutPass.h"
#include "Platform/UI/Extension/StackLayout.h"
#include "Platform/UI/LazyGrid.h"
#include "Platform/UI/internal/EffectElements.h"
#include "Platform/UI/internal/LazyElement.h"
#include "Platform/UI/internal/ScrollViewElement.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui {

namespace detail {

namespace {
// These let the layout code speak of a main and a cross direction: for a vertical axis, a size 200
// wide and 50 high is 50 along and 200 across.
double along(Size size, Axis axis) { return axis == Axis::horizontal ? size.width : size.height; }
double across(Size size, Axis axis) { return axis == Axis::horizontal ? size.height : size.width; }
// Goes the other way: for a vertical axis the cross value becomes the width. A missing value stays
// unset instead of turning into zero.
ProposedSize makeProposal(Axis axis, std::optional<double> alongValue, std::optional<double> acrossValue) {
    return axis == Axis::horizontal ? ProposedSize{alongValue, acrossValue} : ProposedSize{acrossValue, alongValue};
}
}  // namespace

// Searches the ascending segment starts: upper_bound finds the first segment that starts after the
// index, and the one before it holds the item. With starts 0, 1 and 11, index 5 gives the segment
// starting at 1. At least one segment must exist, or there is nothing before the result to return.
const LazyElement::Segment& LazyElement::segmentOf(std::size_t index) const {
    auto found = std::upper_bound(segments_.begin(), segments_.end(), index,
                                  [](std::size_t i, const Segment& segment) { return i < segment.start; });
    return *(found - 1);
}

// An item of a ForEach goes by the id of its data, so it is recognized after an update. A lone
// view goes by its start position, so it counts as a different item when the number of items
// before it changes.
AnyHashable LazyElement::itemId(std::size_t index) const {
    const Segment& segment = segmentOf(index);
    if (segment.source) return segment.source->id(index - segment.start);
    return AnyHashable("\x01static:" + std::to_string(segment.start));
}

// The view of a ForEach item is asked of the source at each call, by its index within the segment;
// a lone view is stored in the segment itself.
View LazyElement::itemView(std::size_t index) const {
    const Segment& segment = segmentOf(index);
    return segment.source ? segment.source->view(index - segment.start) : segment.view;
}

// Rebuilds the segments, then goes through the items already built without building others. A lone
// header, a ForEach of 10 and a lone footer become segments starting at 0, 1 and 11, with an
// itemCount_ of 12.
void LazyElement::update(Evaluation& evaluation) {
    segments_.clear();
    std::size_t start = 0;
    for (const View& view : data().children) {
        if (view.isEmpty()) continue;
        // A ForEach takes one segment however many items it has; at this step only their count is
        // asked for.
        if (const auto* forEach = dynamic_cast<const ForEachElement::NodeType*>(view.node().get())) {
            const std::size_t count = forEach->data->count();
            // Skipping an empty ForEach keeps the starts strictly increasing, which the search in
            // segmentOf relies on.
            if (count == 0) continue;
            segments_.push_back({forEach->data, View(), start, count});
            start += count;
        } else {
            segments_.push_back({nullptr, view, start, 1});
            start += 1;
        }
    }
    itemCount_ = start;
    // Built items follow their ids: an item whose id is gone (or moved) is rebuilt when seen.
    for (std::size_t k = children().size(); k-- > 0;) {
        // The loop runs backwards so that removing entry k leaves the positions still to be
        // visited unchanged.
        const std::size_t index = realizedIndexes_[k];
        // The range is checked first because itemId needs an existing item. Inserting data at the
        // front of a ForEach shifts the later ids, so built items behind it fail this comparison
        // and are dropped.
        if (index < itemCount_ && itemId(index) == realizedIds_[k]) {
            reconcileChildAt(k, itemView(index), environment(), evaluation);
        } else {
            // The child and its entries in both vectors go together; one left behind would pair
            // every later child with the wrong item.
            removeChild(k, evaluation);
            realizedIndexes_.erase(realizedIndexes_.begin() + std::ptrdiff_t(k));
            realizedIds_.erase(realizedIds_.begin() + std::ptrdiff_t(k));
        }
    }
}

namespace {
// While laying out, building or dropping an item marks the lazy element alone: what its
// ancestors lay out follows from the size it answers, which it checks as it places.
class MarksStopAt {
public:
    // Makes the element the layout boundary for the guard's lifetime and remembers the previous
    // boundary, so guards can nest. Without a window nothing is changed, here or in the
    // destructor.
    MarksStopAt(Element& element, WindowState* window)
        : element_(element),
          window_(window),
          outer_(window ? std::exchange(window->layoutBoundary, &element) : nullptr) {}
    ~MarksStopAt() {
        if (!window_) return;
        window_->layoutBoundary = outer_;
        // Removes the element from the list wherever it occurs, including an entry made before the
        // guard was set up.
        std::erase(window_->layoutsInPlace, &element_);
    }
    // A copy would restore the boundary a second time, possibly over a newer one.
    MarksStopAt(const MarksStopAt&) = delete;
    MarksStopAt& operator=(const MarksStopAt&) = delete;

private:
    Element& element_;
    WindowState* window_;
    Element* outer_;
};
}  // namespace

// Returns the child element of an item, building it first if needed. The lower_bound result tells
// both whether the item is built and where it belongs, so children, indexes and ids stay in item
// order. With items 3, 4 and 7 built, asking for 5 inserts at position 2.
Element* LazyElement::realize(std::size_t index, Evaluation& evaluation) {
    auto position = std::lower_bound(realizedIndexes_.begin(), realizedIndexes_.end(), index);
    const std::size_t k = std::size_t(position - realizedIndexes_.begin());
    if (position != realizedIndexes_.end() && *position == index) return children()[k].get();
    // Set up only when something is really built, and before insertChild, so that the marks the
    // insertion causes stop at this element.
    const MarksStopAt marks(*this, window());
    Element* result = insertChild(k, itemView(index), environment(), evaluation);
    // This insertion invalidates the iterator, so the ids below are inserted by the number k
    // instead.
    realizedIndexes_.insert(position, index);
    realizedIds_.insert(realizedIds_.begin() + std::ptrdiff_t(k), itemId(index));
    return result;
}

// The same search as in realize, but without building: null means that the item is not there at
// the moment.
Element* LazyElement::built(std::size_t index) const {
    const auto position = std::lower_bound(realizedIndexes_.begin(), realizedIndexes_.end(), index);
    if (position == realizedIndexes_.end() || *position != index) return nullptr;
    return children()[std::size_t(position - realizedIndexes_.begin())].get();
}

// Keeps the built items from first up to but not including last and drops the rest. An empty range
// such as 0 to 0 drops them all, which placing uses when no line is in view.
void LazyElement::releaseOutside(std::size_t first, std::size_t last, Evaluation& evaluation) {
    const MarksStopAt marks(*this, window());
    for (std::size_t k = children().size(); k-- > 0;) {
        const std::size_t index = realizedIndexes_[k];
        if (index >= first && index < last) continue;
        removeChild(k, evaluation);
        realizedIndexes_.erase(realizedIndexes_.begin() + std::ptrdiff_t(k));
        realizedIds_.erase(realizedIds_.begin() + std::ptrdiff_t(k));
    }
}

// Turns the grid items into tracks with definite lengths: fixed lengths and the spacing between
// items come off first, then flexible and adaptive items divide the rest in their order. For a
// space of 400 with one fixed item of 100, two flexible ones and the default spacing, 400 - 100 -
// 16 leaves 284, so each flexible track gets 142.
std::vector<LazyElement::Track> LazyElement::resolveTracks(double available) const {
    std::vector<Track> tracks;
    const auto& items = data().tracks;
    double fixedTotal = 0, spacingTotal = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == GridItem::Kind::fixed) fixedTotal += items[i].minimum;
        // The spacing after the last item is left out, as no track follows it.
        if (i + 1 < items.size()) spacingTotal += items[i].spacing.value_or(8);
    }
    const std::size_t flexibleCount = std::size_t(
        std::count_if(items.begin(), items.end(), [](const GridItem& g) { return g.kind != GridItem::Kind::fixed; }));
    // Held at zero when the space is too small. The items then fall back to their minimums, and
    // the tracks together may be longer than the space.
    double remaining = std::max(0.0, available - fixedTotal - spacingTotal);
    std::size_t flexibleLeft = flexibleCount;
    for (const GridItem& item : items) {
        const Alignment alignment = item.alignment.value_or(Alignment::center);
        const double itemSpacing = item.spacing.value_or(8);
        switch (item.kind) {
            case GridItem::Kind::fixed: tracks.push_back({item.minimum, itemSpacing, alignment}); break;
            case GridItem::Kind::flexible: {
                // Dividing by the items still to be served passes on what a limited item did not
                // use. With 300 left for two items and the first capped at 100, the second gets a
                // share of 200 instead of 150.
                const double share = flexibleLeft ? remaining / double(flexibleLeft) : 0;
                // The upper bound is raised to the minimum if the maximum is smaller, because
                // std::clamp requires its bounds to be in order.
                const double length = std::clamp(share, item.minimum, std::max(item.minimum, item.maximum));
                tracks.push_back({length, itemSpacing, alignment});
                remaining = std::max(0.0, remaining - length);
                --flexibleLeft;
                break;
            }
            case GridItem::Kind::adaptive: {
                // As many tracks of at least `minimum` as fit the share, sharing it evenly.
                const double share = flexibleLeft ? remaining / double(flexibleLeft) : 0;
                // A number of tracks needs one spacing fewer than that, so one spacing is added on
                // both sides of the division. A share of 700 with minimum 220 and spacing 8 gives
                // 708 / 228, rounded down to 3 tracks, each (700 - 16) / 3 = 228 long. At least
                // one track results, even if the share is below the minimum.
                const std::size_t count =
                    std::max<std::size_t>(1, std::size_t((share + itemSpacing) / (item.minimum + itemSpacing)));
                const double length = std::clamp((share - itemSpacing * double(count - 1)) / double(count),
                                                 item.minimum, std::max(item.minimum, item.maximum));
                for (std::size_t i = 0; i < count; ++i) tracks.push_back({length, itemSpacing, alignment});
                // The whole share is used up even if the maximum kept the tracks shorter, so
                // unlike a flexible item this one passes nothing on to the next.
                remaining = std::max(0.0, remaining - share);
                --flexibleLeft;
                break;
            }
        }
    }
    // A grid without items lays out as a single centered track over the whole space, so callers
    // find at least one track.
    if (tracks.empty()) tracks.push_back({available, 8, Alignment::center});
    return tracks;
}

// Resolves the tracks for a cross length and keeps them in tracks_, where the latest request
// replaces the one before. The returned reference changes with the next call, so callers that
// measure across several lengths hold a copy. A stack gets the member as it is.
const std::vector<LazyElement::Track>& LazyElement::tracksFor(std::optional<double> cross) {
    if (!data().isGrid) return tracks_;
    double available = 0;
    // Without a finite length the space is made up of each item's minimum and spacing: two items
    // of minimum 100 with the default spacing are resolved in 216.
    if (cross && std::isfinite(*cross))
        available = *cross;
    else
        for (const GridItem& item : data().tracks) available += item.minimum + item.spacing.value_or(8);
    if (data().tracks != tracksOf_) {
        // Other tracks wrap the items into other lines of other widths: nothing measured
        // before still holds.
        tracksOf_ = data().tracks;
        // Forces the tracks to be resolved again below, as a length of zero or more differs from
        // -1.
        tracksFor_ = -1;
        hasExtents_ = false;
    }
    if (available != tracksFor_) {
        tracks_ = resolveTracks(available);
        tracksFor_ = available;
    }
    return tracks_;
}

// Rounds up so that a partly filled last line counts: 10 items at 4 a line give (10 + 3) / 4 = 3
// lines, and no items give 0. For a grid the result depends on the tracks resolved last, so
// tracksFor has to be called before.
std::size_t LazyElement::lineCount() const {
    const std::size_t perLine = itemsPerLine();
    return (itemCount_ + perLine - 1) / perLine;
}

std::vector<std::size_t> LazyElement::builtLines() const {
    std::vector<std::size_t> lines;
    const std::size_t perLine = itemsPerLine();
    for (const std::size_t index : realizedIndexes_) {
        const std::size_t line = index / perLine;
        if (index >= itemCount_) break;
        if (lines.empty() || lines.back() != line) lines.push_back(line);
    }
    return lines;
}

// Takes the largest extent in each direction among the items of a line. A grid item is proposed
// the length of its track, a stack item the given cross length, and neither gets a proposal along
// the axis. With MissingItems::build absent items are built; otherwise they are skipped, so their
// size does not count.
LazyElement::LineExtent LazyElement::measureLine(std::size_t line, std::optional<double> cross,
                                                 const std::vector<Track>& tracks, LayoutPass& pass,
                                                 MissingItems missing) {
    const Axis axis = data().axis;
    const std::size_t perLine = itemsPerLine();
    // The last line may hold fewer items than the others, so the end is cut at itemCount_.
    const std::size_t begin = line * perLine, end = std::min(itemCount_, begin + perLine);
    LineExtent extent{0, 0};
    for (std::size_t i = begin; i < end; ++i) {
        Element* element = missing == MissingItems::build ? realize(i, pass.evaluation) : built(i);
        if (!element) continue;
        std::vector<Element*> subviews;
        element->appendSubviews(subviews);
        const std::optional<double> itemCross = data().isGrid ? std::optional<double>(tracks[i - begin].length) : cross;
        const Size size = measureSubviews(subviews, makeProposal(axis, std::nullopt, itemCross), pass);
        extent.along = std::max(extent.along, along(size, axis));
        extent.across = std::max(extent.across, across(size, axis));
    }
    return extent;
}

// Lines not measured are left out instead of counting as zero, since the average of the known ones
// is what stands in for them.
LazyElement::KnownLines LazyElement::KnownLines::of(const std::vector<LineExtent>& extents) {
    KnownLines known;
    for (const LineExtent& extent : extents)
        if (extent.isKnown()) known.add(extent);
    return known;
}

// Adds the measured extents, an average for each line not measured and the spacing between lines.
// For 100 lines with spacing 8, of which 4 are known and add up to 200, that is 200 + 96 * 50 + 8
// * 99 = 5792. At least one line is required, because lines - 1 is unsigned.
Size LazyElement::sizeOf(const KnownLines& known, std::size_t lines, const std::vector<Track>& tracks) const {
    const double total = known.sum + double(lines - known.count) * known.average() + spacing() * double(lines - 1);
    double crossSize = known.widest;
    // A grid is as wide as its tracks and the spacing between them, whatever its cells measure; a
    // stack is as wide as its widest known line.
    if (data().isGrid) {
        crossSize = 0;
        for (std::size_t i = 0; i < tracks.size(); ++i)
            crossSize += tracks[i].length + (i + 1 < tracks.size() ? tracks[i].spacing : 0);
    }
    return data().axis == Axis::horizontal ? Size{total, crossSize} : Size{crossSize, total};
}

// Remembered extents are usable only across the same length and for the same number of lines;
// tracksFor has already discarded them if the grid items changed.
bool LazyElement::remembersExtents(std::optional<double> cross) const {
    return hasExtents_ && extentsCross_ == cross && extents_.size() == lineCount();
}

// Computes the size from the best measurements at hand: the remembered extents, else the built
// lines measured now, else whatever was measured last. Only the first case writes to extents_, so
// a probe across another length leaves the remembered lines as they were.
Size LazyElement::sizeFor(std::optional<double> cross, const std::vector<Track>& tracks, LayoutPass& pass) {
    const std::size_t lines = lineCount();
    if (lines == 0) return {0, 0};
    KnownLines known;
    if (remembersExtents(cross)) {
        // Across the length the element is placed at: the lines built as they are now, the
        // others as last measured.
        for (const std::size_t line : builtLines()) extents_[line] = measureLine(line, cross, tracks, pass);
        known = KnownLines::of(extents_);
    } else {
        // Across another length (a probe of the element's least or ideal size, or before it was
        // first placed): the lines built, measured across it.
        for (const std::size_t line : builtLines())
            known.add(measureLine(line, cross, tracks, pass, MissingItems::leaveOut));
    }
    if (known.count == 0) {
        // None built (all scrolled out of view): the lines last measured, whatever across.
        known = KnownLines::of(extents_);
        // They stand for lines of their own count only when the lines are the same.
        if (known.count > 0 && extents_.size() != lines) {
            // Keeps the average but lowers its weight: 50 known lines averaging 40, with only 20
            // lines now, become 20 lines adding up to 800. Without the cap, lines - known.count in
            // sizeOf would wrap around.
            const double average = known.average();
            known.count = std::min(known.count, lines);
            known.sum = average * double(known.count);
        }
    }
    return sizeOf(known, lines, tracks);
}

// Looks at the extents whatever length they were measured across, as sizeFor accepts them too when
// nothing is built.
bool LazyElement::hasMeasuredLines() const {
    return std::any_of(extents_.begin(), extents_.end(), [](const LineExtent& extent) { return extent.isKnown(); });
}

// Answers a proposal and records the answer under its cross length, so that placing can check it
// later. The proposed length along the axis is ignored, because the size in that direction follows
// from the content.
Size LazyElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    const Axis axis = data().axis;
    const std::optional<double> cross = axis == Axis::horizontal ? proposal.height : proposal.width;
    // The answers of earlier passes go with the measurements they were made from.
    if (answersPass_ != pass.id && !keepsEarlierLayout()) answers_.clear();
    answersPass_ = pass.id;
    const std::vector<Track> tracks = tracksFor(cross);
    const std::size_t lines = lineCount();
    if (lines > 0) {
        // Outside a scroll view every line shows and is built at once. Inside one, placing builds
        // the lines in view; measuring builds the first only when no line was ever measured, for
        // an estimate of the others (built at any other time, it would stay built out of view
        // where no placing follows to drop it).
        const bool isUnbounded = std::isinf(visibleRange().first);
        // An infinite start is how visibleRange reports that no scroll view encloses the element.
        if (isUnbounded)
            for (std::size_t line = 0; line < lines; ++line) realize(line * itemsPerLine(), pass.evaluation);
        else if (builtLines().empty() && !hasMeasuredLines())
            realize(0, pass.evaluation);
    }
    const Size size = sizeFor(cross, tracks, pass);
    // Keeps one answer per cross length, the newest, so answersHold does not compare with a size
    // that has been replaced.
    std::erase_if(answers_, [&](const Answer& answer) { return answer.cross == cross; });
    answers_.push_back({cross, size});
    return size;
}

void LazyElement::noteSizeChange(LayoutPass& pass) {
    // This element may have been marked alone as it built items (see MarksStopAt): its
    // ancestors are marked from its parent up.
    setNeedsLayout();
    if (parent()) parent()->setNeedsLayout();
    pass.window.setNeedsLayoutAgain();
}

// Gives the range in view along the axis, measured from this element's own start, by walking up to
// the nearest scroll view. For a vertical element at y = -500 under a viewport from 0 to 800 the
// margin is min(100, 800 / 8) = 100, so the range runs from 400 to 1400.
std::pair<double, double> LazyElement::visibleRange() const {
    const Axis axis = data().axis;
    // Scaled or turned content between here and the scroll view is drawn elsewhere than it is
    // laid out: the viewport is taken back to where this element's lines are laid out.
    AffineTransform drawn;
    for (const Element* e = parent(); e; e = e->parent()) {
        if (const auto* transform = elementAs<const TransformElement>(e)) {
            // Only transforms below the nearest scroll view are gathered, as the walk ends there.
            drawn = drawn.concatenating(transform->laidOutMatrix());
        } else if (const auto* scroll = elementAs<const ScrollViewElement>(e)) {
            Rect viewport = scroll->frame();
            AffineTransform undrawn;
            // A transform without an inverse, such as a scale to zero, leaves the viewport as it
            // is.
            if (!drawn.isIdentity() && drawn.invert(undrawn)) viewport = undrawn.apply(viewport);
            // A small margin builds the next items before they scroll into view.
            const double margin = std::min(100.0, along(viewport.size, axis) / 8);
            const double start =
                axis == Axis::vertical ? viewport.minY() - frame().minY() : viewport.minX() - frame().minX();
            const double length = along(viewport.size, axis);
            // Right-to-left horizontal content runs from the right edge.
            if (axis == Axis::horizontal && isRightToLeft(*this)) {
                // Distances count from the right edge here: with the element ending at 1000 and
                // the viewport at 700, the range starts at 300 before the margin is taken off.
                const double fromRight = frame().maxX() - viewport.maxX();
                return {fromRight - margin, fromRight + length + margin};
            }
            return {start - margin, start + length + margin};
        }
    }
    return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
}

// A move changes which lines fall into the viewport, so placing runs again to build and drop
// lines. The base class goes first because visibleRange reads the element's frame.
void LazyElement::moveBy(double dx, double dy, LayoutPass& pass) {
    Element::moveBy(dx, dy, pass);
    settleChildren();
    placeChildren(pass);
    notePositionDependents();
}

// Finds the first and last line that touch the visible range and the offset of the first,
// measuring them into extents_ on the way. If no line is in view, first equals the line count,
// which has to be tested before the other fields are used. The caller must have sized extents_ to
// the current line count.
LazyElement::LinesInView LazyElement::chooseLinesInView(std::optional<double> cross, const std::vector<Track>& tracks,
                                                        LayoutPass& pass) {
    // Where the extents known so far put the lines. Lines chosen by an estimate are built and
    // measured, which may move the others: they are chosen again until the choice rests on
    // measured lines alone, as it does once they are all built.
    constexpr int mostRounds = 8;
    const auto [visibleStart, visibleEnd] = visibleRange();
    const std::size_t lines = lineCount();
    LinesInView inView{lines, 0, 0};
    // The number of rounds is limited; if measuring still moves lines after the last one, that
    // round's choice stands.
    for (int round = 0; round < mostRounds; ++round) {
        const double average = KnownLines::of(extents_).average();
        inView = {lines, 0, 0};
        double offset = 0;
        for (std::size_t line = 0; line < lines; ++line) {
            const double extent = extents_[line].isKnown() ? extents_[line].along : average;
            if (offset + extent >= visibleStart && offset <= visibleEnd) {
                if (inView.first == lines) {
                    inView.first = line;
                    inView.start = offset;
                }
                inView.last = line;
            } else if (inView.first != lines) {
                // The lines in view are consecutive, so the first one outside after them ends the
                // search.
                break;
            }
            offset += extent + spacing();
        }
        bool isMeasuredAnew = false;
        // With no lines at all, first and last are both 0 and the range test alone would let the
        // loop run once; the second condition prevents that.
        for (std::size_t line = inView.first; line <= inView.last && inView.first != lines; ++line) {
            const LineExtent extent = measureLine(line, cross, tracks, pass);
            // A line that was already known also calls for another round if its size changed,
            // since its new length shifts the lines after it.
            isMeasuredAnew = isMeasuredAnew || !extents_[line].isKnown() || extents_[line].along != extent.along ||
                             extents_[line].across != extent.across;
            extents_[line] = extent;
        }
        if (!isMeasuredAnew) break;
    }
    return inView;
}

// Positions the items of one line from lineStart on. A grid item is aligned in both directions
// within a cell as long as its track and as deep as the line; a stack item is aligned only across
// the element.
void LazyElement::placeLine(std::size_t line, double lineStart, LineExtent extent, std::optional<double> cross,
                            const std::vector<Track>& tracks, LayoutPass& pass) {
    const Axis axis = data().axis;
    const double crossLength = across(frame().size, axis);
    const std::size_t perLine = itemsPerLine();
    const std::size_t begin = line * perLine, end = std::min(itemCount_, begin + perLine);
    for (std::size_t i = begin; i < end; ++i) {
        // Measured with the line: what placing asks now is answered from then.
        Element* element = realize(i, pass.evaluation);
        std::vector<Element*> subviews;
        element->appendSubviews(subviews);
        const std::optional<double> itemCross = data().isGrid ? std::optional<double>(tracks[i - begin].length) : cross;
        const ProposedSize itemProposal = makeProposal(axis, std::nullopt, itemCross);
        const Size size = measureSubviews(subviews, itemProposal, pass);
        double crossOffset = 0, alongOffset = 0;
        if (data().isGrid) {
            double trackStart = 0;
            // The tracks and spacings before the item add up to its start: with tracks of 142 and
            // spacing 8, the third starts at 300.
            for (std::size_t c = 0; c < i - begin; ++c) trackStart += tracks[c].length + tracks[c].spacing;
            const Track& track = tracks[i - begin];
            const Alignment& a = track.alignment;
            const Size cellBox =
                axis == Axis::vertical ? Size{track.length, extent.along} : Size{extent.along, track.length};
            // The offset is where the guide lies in the cell minus where it lies in the item:
            // centering an item 60 wide in a cell 142 wide gives 71 - 30 = 41.
            const double x = a.horizontal.key().defaultValue({cellBox.width, cellBox.height}) -
                             a.horizontal.key().defaultValue({size.width, size.height});
            const double y = a.vertical.key().defaultValue({cellBox.width, cellBox.height}) -
                             a.vertical.key().defaultValue({size.width, size.height});
            crossOffset = trackStart + (axis == Axis::vertical ? x : y);
            alongOffset = axis == Axis::vertical ? y : x;
        } else {
            const AlignmentKey& key = *data().alignment;
            const ViewDimensions box =
                axis == Axis::vertical ? ViewDimensions{crossLength, 0} : ViewDimensions{0, crossLength};
            // The same difference as for a cell, taken over the element's whole cross length. The
            // offset along the axis stays 0, so the item begins where its line does.
            crossOffset = key.defaultValue(box) - key.defaultValue({size.width, size.height});
        }
        const Rect logical = axis == Axis::vertical
                                 ? Rect(crossOffset, lineStart + alongOffset, size.width, size.height)
                                 : Rect(lineStart + alongOffset, crossOffset, size.width, size.height);
        placeSubviewsIn(*this, subviews, logical, itemProposal, Alignment::topLeading, pass);
    }
}

// Computes the size again for each cross length answered and compares it exactly; the first
// difference settles the matter. This leaves tracks_ resolved for the last length tried.
bool LazyElement::answersHold(LayoutPass& pass) {
    // Goes through a copy, so a change to answers_ during measuring cannot disturb the loop.
    for (const Answer& answer : std::vector<Answer>(answers_)) {
        const std::vector<Track> answerTracks = tracksFor(answer.cross);
        if (sizeFor(answer.cross, answerTracks, pass) != answer.size) return false;
    }
    return true;
}

// Brings the extents up to date, chooses the lines in view, drops the others, positions the chosen
// ones and then checks the answers. Dropping has to follow choosing, because choosing may itself
// build lines that a later round finds out of view.
void LazyElement::placeChildren(LayoutPass& pass) {
    const ProposedSize placed = placedProposal();
    const std::optional<double> cross = data().axis == Axis::horizontal ? placed.height : placed.width;
    const std::vector<Track> tracks = tracksFor(cross);
    const std::size_t lines = lineCount();
    // Extents taken across another length or for another number of lines do not describe the
    // present lines, so all of them start out as not measured.
    if (!hasExtents_ || extentsCross_ != cross || extents_.size() != lines) {
        extents_.assign(lines, LineExtent{});
        extentsCross_ = cross;
        hasExtents_ = true;
    }
    if (lines == 0) {
        releaseOutside(0, 0, pass.evaluation);
        return;
    }
    // The lines built as they are now (measured when the element was, unless it kept its size).
    for (const std::size_t line : builtLines()) extents_[line] = measureLine(line, cross, tracks, pass);
    const LinesInView inView = chooseLinesInView(cross, tracks, pass);
    if (inView.first == lines) {
        releaseOutside(0, 0, pass.evaluation);
    } else {
        const std::size_t perLine = itemsPerLine();
        releaseOutside(inView.first * perLine, std::min(itemCount_, (inView.last + 1) * perLine), pass.evaluation);
        double lineStart = inView.start;
        for (std::size_t line = inView.first; line <= inView.last; ++line) {
            const LineExtent extent = extents_[line];
            placeLine(line, lineStart, extent, cross, tracks, pass);
            lineStart += extent.along + spacing();
        }
    }
    // Lines built, dropped or measured anew change what the element answers: when an answer
    // it gave no longer holds, its ancestors lay out again.
    if (!answersHold(pass)) noteSizeChange(pass);
    // Checking the answers resolved the tracks of their proposals: the element keeps those it
    // is placed with, which its lines are counted by until it is measured again.
    tracksFor(cross);
}

std::string LazyElement::dumpName() const {
    if (data().isGrid) return data().axis == Axis::vertical ? "LazyVGrid" : "LazyHGrid";
    return data().axis == Axis::vertical ? "LazyVStack" : "LazyHStack";
}

}  // namespace detail

namespace {
// Packs the arguments of all four public types into the data of one element. The address of the
// alignment key is stored, not a copy, so the key must outlive the view.
View lazy(bool isGrid, Axis axis, const AlignmentKey& alignment, std::optional<double> spacing,
          std::vector<GridItem> tracks, std::vector<View> children) {
    return detail::LazyElement::make(
        detail::LazyData{isGrid, axis, &alignment, spacing, std::move(tracks), std::move(children)});
}
}  // namespace

// The short form centers the children and leaves the spacing unset.
LazyVStack::LazyVStack(std::vector<View> children)
    : LazyVStack(HorizontalAlignment::center, std::nullopt, std::move(children)) {}
LazyVStack::LazyVStack(HorizontalAlignment alignment, std::optional<double> spacing, std::vector<View> children)
    : View(lazy(false, Axis::vertical, alignment.key(), spacing, {}, std::move(children))) {}

LazyHStack::LazyHStack(std::vector<View> children)
    : LazyHStack(VerticalAlignment::center, std::nullopt, std::move(children)) {}
LazyHStack::LazyHStack(VerticalAlignment alignment, std::optional<double> spacing, std::vector<View> children)
    : View(lazy(false, Axis::horizontal, alignment.key(), spacing, {}, std::move(children))) {}

LazyVGrid::LazyVGrid(std::vector<GridItem> columns, std::vector<View> children)
    : LazyVGrid(std::move(columns), HorizontalAlignment::center, std::nullopt, std::move(children)) {}
// On a vertical axis the grid items are columns, so they divide the width and the lines run
// downwards.
LazyVGrid::LazyVGrid(std::vector<GridItem> columns, HorizontalAlignment alignment, std::optional<double> spacing,
                     std::vector<View> children)
    : View(lazy(true, Axis::vertical, alignment.key(), spacing, std::move(columns), std::move(children))) {}

LazyHGrid::LazyHGrid(std::vector<GridItem> rows, std::vector<View> children)
    : LazyHGrid(std::move(rows), VerticalAlignment::center, std::nullopt, std::move(children)) {}
// On a horizontal axis the same items are rows: they divide the height, and the lines follow one
// another sideways.
LazyHGrid::LazyHGrid(std::vector<GridItem> rows, VerticalAlignment alignment, std::optional<double> spacing,
                     std::vector<View> children)
    : View(lazy(true, Axis::horizontal, alignment.key(), spacing, std::move(rows), std::move(children))) {}

}  // namespace ui
