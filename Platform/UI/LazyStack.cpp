#include "Platform/UI/LazyStack.h"

#include <algorithm>
#include <limits>

#include "Platform/UI/Extension/ContainerElements.h"
#include "Platform/UI/Extension/Evaluation.h"
#include "Platform/UI/Extension/LayoutPass.h"
#include "Platform/UI/Extension/StackLayout.h"
#include "Platform/UI/LazyGrid.h"
#include "Platform/UI/internal/LazyElement.h"
#include "Platform/UI/internal/ScrollViewElement.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui {

namespace detail {

namespace {
constexpr float unknownExtent = std::numeric_limits<float>::quiet_NaN();

double along(Size size, Axis axis) { return axis == Axis::horizontal ? size.width : size.height; }
double across(Size size, Axis axis) { return axis == Axis::horizontal ? size.height : size.width; }
ProposedSize makeProposal(Axis axis, std::optional<double> alongValue, std::optional<double> acrossValue) {
    return axis == Axis::horizontal ? ProposedSize{alongValue, acrossValue} : ProposedSize{acrossValue, alongValue};
}
}  // namespace

const LazyElement::Segment& LazyElement::segmentOf(std::size_t index) const {
    auto found = std::upper_bound(segments_.begin(), segments_.end(), index,
                                  [](std::size_t i, const Segment& segment) { return i < segment.start; });
    return *(found - 1);
}

AnyHashable LazyElement::itemId(std::size_t index) const {
    const Segment& segment = segmentOf(index);
    if (segment.source) return segment.source->id(index - segment.start);
    return AnyHashable("\x01static:" + std::to_string(segment.start));
}

View LazyElement::itemView(std::size_t index) const {
    const Segment& segment = segmentOf(index);
    return segment.source ? segment.source->view(index - segment.start) : segment.view;
}

void LazyElement::update(Evaluation& evaluation) {
    segments_.clear();
    std::size_t start = 0;
    for (const View& view : data().children) {
        if (view.isEmpty()) continue;
        if (const auto* forEach = dynamic_cast<const ForEachElement::NodeType*>(view.node().get())) {
            const std::size_t count = forEach->data->count();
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
        const std::size_t index = realizedIndexes_[k];
        if (index < itemCount_ && itemId(index) == realizedIds_[k]) {
            reconcileChildAt(k, itemView(index), environment(), evaluation);
        } else {
            removeChild(k, evaluation);
            realizedIndexes_.erase(realizedIndexes_.begin() + std::ptrdiff_t(k));
            realizedIds_.erase(realizedIds_.begin() + std::ptrdiff_t(k));
        }
    }
}

Element* LazyElement::realize(std::size_t index, Evaluation& evaluation) {
    auto position = std::lower_bound(realizedIndexes_.begin(), realizedIndexes_.end(), index);
    const std::size_t k = std::size_t(position - realizedIndexes_.begin());
    if (position != realizedIndexes_.end() && *position == index) return children()[k].get();
    Element* result = insertChild(k, itemView(index), environment(), evaluation);
    realizedIndexes_.insert(position, index);
    realizedIds_.insert(realizedIds_.begin() + std::ptrdiff_t(k), itemId(index));
    return result;
}

void LazyElement::releaseOutside(std::size_t first, std::size_t last, Evaluation& evaluation) {
    for (std::size_t k = children().size(); k-- > 0;) {
        const std::size_t index = realizedIndexes_[k];
        if (index >= first && index < last) continue;
        removeChild(k, evaluation);
        realizedIndexes_.erase(realizedIndexes_.begin() + std::ptrdiff_t(k));
        realizedIds_.erase(realizedIds_.begin() + std::ptrdiff_t(k));
    }
}

std::vector<LazyElement::Track> LazyElement::resolveTracks(double available) const {
    std::vector<Track> tracks;
    const auto& items = data().tracks;
    double fixedTotal = 0, spacingTotal = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == GridItem::Kind::fixed) fixedTotal += items[i].minimum;
        if (i + 1 < items.size()) spacingTotal += items[i].spacing.value_or(8);
    }
    const std::size_t flexibleCount = std::size_t(
        std::count_if(items.begin(), items.end(), [](const GridItem& g) { return g.kind != GridItem::Kind::fixed; }));
    double remaining = std::max(0.0, available - fixedTotal - spacingTotal);
    std::size_t flexibleLeft = flexibleCount;
    for (const GridItem& item : items) {
        const Alignment alignment = item.alignment.value_or(Alignment::center);
        const double itemSpacing = item.spacing.value_or(8);
        switch (item.kind) {
            case GridItem::Kind::fixed: tracks.push_back({item.minimum, itemSpacing, alignment}); break;
            case GridItem::Kind::flexible: {
                const double share = flexibleLeft ? remaining / double(flexibleLeft) : 0;
                const double length = std::clamp(share, item.minimum, std::max(item.minimum, item.maximum));
                tracks.push_back({length, itemSpacing, alignment});
                remaining = std::max(0.0, remaining - length);
                --flexibleLeft;
                break;
            }
            case GridItem::Kind::adaptive: {
                // As many tracks of at least `minimum` as fit the share, sharing it evenly.
                const double share = flexibleLeft ? remaining / double(flexibleLeft) : 0;
                const std::size_t count =
                    std::max<std::size_t>(1, std::size_t((share + itemSpacing) / (item.minimum + itemSpacing)));
                const double length = std::clamp((share - itemSpacing * double(count - 1)) / double(count),
                                                 item.minimum, std::max(item.minimum, item.maximum));
                for (std::size_t i = 0; i < count; ++i) tracks.push_back({length, itemSpacing, alignment});
                remaining = std::max(0.0, remaining - share);
                --flexibleLeft;
                break;
            }
        }
    }
    if (tracks.empty()) tracks.push_back({available, 8, Alignment::center});
    return tracks;
}

std::size_t LazyElement::lineCount() const {
    const std::size_t perLine = itemsPerLine();
    return (itemCount_ + perLine - 1) / perLine;
}

double LazyElement::lineExtent(std::size_t line) const {
    if (line < extents_.size() && !std::isnan(extents_[line])) return extents_[line];
    return knownCount_ ? knownSum_ / double(knownCount_) : 0;
}

void LazyElement::noteExtent(std::size_t line, double extent) {
    if (line >= extents_.size()) return;
    if (!std::isnan(extents_[line])) {
        knownSum_ -= extents_[line];
        --knownCount_;
    }
    extents_[line] = float(extent);
    knownSum_ += float(extent);
    ++knownCount_;
}

Size LazyElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    const Axis axis = data().axis;
    const std::optional<double> acrossProposal = axis == Axis::horizontal ? proposal.height : proposal.width;
    const bool isCrossFinite = acrossProposal && std::isfinite(*acrossProposal);
    bool areNewTracks = false;
    if (data().isGrid) {
        double available = 0;
        if (isCrossFinite)
            available = *acrossProposal;
        else
            for (const GridItem& item : data().tracks) available += item.minimum + item.spacing.value_or(8);
        if (data().tracks != tracksOf_) {
            // Other tracks wrap the items into other lines of other widths: nothing measured
            // before still holds.
            areNewTracks = true;
            tracksOf_ = data().tracks;
        }
        if (available != tracksFor_ || areNewTracks) {
            tracks_ = resolveTracks(available);
            tracksFor_ = available;
        }
    }
    const std::size_t lines = lineCount();
    // Lines measured across another width (height, for a horizontal stack) may wrap otherwise.
    const bool isNewCross = isCrossFinite && *acrossProposal != crossMeasuredFor_;
    if (extents_.size() != lines || isNewCross || areNewTracks) {
        extents_.assign(lines, unknownExtent);
        knownSum_ = 0;
        knownCount_ = 0;
    }
    if (isNewCross || areNewTracks) crossExtent_ = 0;
    if (isNewCross) crossMeasuredFor_ = *acrossProposal;
    if (itemCount_ == 0) return {0, 0};

    // The first line, for the estimate of the others and the size across.
    const auto measureFirstLine = [&] {
        Size line;
        for (std::size_t i = 0; i < std::min(itemsPerLine(), itemCount_); ++i) {
            Element* element = realize(i, pass.evaluation);
            std::vector<Element*> subviews;
            element->appendSubviews(subviews);
            const std::optional<double> crossLength =
                data().isGrid ? std::optional<double>(tracks_[i].length) : acrossProposal;
            const Size size = measureSubviews(subviews, makeProposal(axis, std::nullopt, crossLength), pass);
            line = Size{std::max(line.width, size.width), std::max(line.height, size.height)};
        }
        return line;
    };
    double crossSize = 0;
    double firstExtent = 0;
    if (isCrossFinite) {
        if (knownCount_ == 0) {
            const Size first = measureFirstLine();
            crossExtent_ = std::max(crossExtent_, across(first, axis));
            noteExtent(0, along(first, axis));
        }
        crossSize = crossExtent_;
    } else {
        // An ideal-size probe measures the first line at its proposal and keeps nothing: what the
        // stack keeps is what it measured across the length it is given.
        const Size first = measureFirstLine();
        crossSize = across(first, axis);
        firstExtent = along(first, axis);
    }
    const double average = knownCount_ ? knownSum_ / double(knownCount_) : firstExtent;
    const double total = knownSum_ + double(lines - knownCount_) * average + spacing() * double(lines - 1);
    if (data().isGrid) {
        crossSize = 0;
        for (std::size_t i = 0; i < tracks_.size(); ++i)
            crossSize += tracks_[i].length + (i + 1 < tracks_.size() ? tracks_[i].spacing : 0);
    }
    return axis == Axis::horizontal ? Size{total, crossSize} : Size{crossSize, total};
}

std::pair<double, double> LazyElement::visibleRange() const {
    const Axis axis = data().axis;
    for (const Element* e = parent(); e; e = e->parent()) {
        if (const auto* scroll = elementAs<const ScrollViewElement>(e)) {
            const Rect viewport = scroll->frame();
            // A small margin builds the next items before they scroll into view.
            const double margin = std::min(100.0, along(viewport.size, axis) / 8);
            const double start =
                axis == Axis::vertical ? viewport.minY() - frame().minY() : viewport.minX() - frame().minX();
            const double length = along(viewport.size, axis);
            // Right-to-left horizontal content runs from the right edge.
            if (axis == Axis::horizontal && isRightToLeft(*this)) {
                const double fromRight = frame().maxX() - viewport.maxX();
                return {fromRight - margin, fromRight + length + margin};
            }
            return {start - margin, start + length + margin};
        }
    }
    return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
}

void LazyElement::moveBy(double dx, double dy, LayoutPass& pass) {
    Element::moveBy(dx, dy, pass);
    settleChildren();
    placeChildren(pass);
}

void LazyElement::placeChildren(LayoutPass& pass) {
    const Axis axis = data().axis;
    const std::size_t lines = lineCount();
    if (lines == 0) return;
    const auto [visibleStart, visibleEnd] = visibleRange();
    const std::size_t perLine = itemsPerLine();
    const double crossLength = across(frame().size, axis);

    // The lines that overlap the visible range.
    std::size_t firstLine = lines, lastLine = 0;
    double offset = 0;
    std::vector<double> lineStarts;
    for (std::size_t line = 0; line < lines; ++line) {
        const double extent = lineExtent(line);
        if (offset + extent >= visibleStart && offset <= visibleEnd) {
            if (firstLine == lines) firstLine = line;
            lastLine = line;
            lineStarts.push_back(offset);
        } else if (firstLine != lines) {
            break;
        }
        offset += extent + spacing();
    }
    if (firstLine == lines) {
        releaseOutside(0, 0, pass.evaluation);
        return;
    }
    releaseOutside(firstLine * perLine, std::min(itemCount_, (lastLine + 1) * perLine), pass.evaluation);

    double lineStart = lineStarts.front();
    for (std::size_t line = firstLine; line <= lastLine; ++line) {
        const std::size_t begin = line * perLine, end = std::min(itemCount_, begin + perLine);
        struct Cell {
            std::vector<Element*> subviews;
            Size size;
        };
        std::vector<Cell> cells;
        double extent = 0;
        for (std::size_t i = begin; i < end; ++i) {
            Element* element = realize(i, pass.evaluation);
            Cell cell;
            element->appendSubviews(cell.subviews);
            const std::optional<double> across =
                data().isGrid ? std::optional<double>(tracks_[i - begin].length) : std::optional<double>(crossLength);
            cell.size = measureSubviews(cell.subviews, makeProposal(axis, std::nullopt, across), pass);
            extent = std::max(extent, along(cell.size, axis));
            crossExtent_ = std::max(crossExtent_, detail::across(cell.size, axis));
            cells.push_back(std::move(cell));
        }
        noteExtent(line, extent);
        double trackStart = 0;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const Size size = cells[c].size;
            double crossOffset = 0, alongOffset = 0;
            if (data().isGrid) {
                const Track& track = tracks_[c];
                const Alignment& a = track.alignment;
                const Size cellBox = axis == Axis::vertical ? Size{track.length, extent} : Size{extent, track.length};
                const double x = a.horizontal.key().defaultValue({cellBox.width, cellBox.height}) -
                                 a.horizontal.key().defaultValue({size.width, size.height});
                const double y = a.vertical.key().defaultValue({cellBox.width, cellBox.height}) -
                                 a.vertical.key().defaultValue({size.width, size.height});
                crossOffset = trackStart + (axis == Axis::vertical ? x : y);
                alongOffset = axis == Axis::vertical ? y : x;
                trackStart += track.length + track.spacing;
            } else {
                const AlignmentKey& key = *data().alignment;
                const ViewDimensions box =
                    axis == Axis::vertical ? ViewDimensions{crossLength, 0} : ViewDimensions{0, crossLength};
                crossOffset = key.defaultValue(box) - key.defaultValue({size.width, size.height});
            }
            const Rect logical = axis == Axis::vertical
                                     ? Rect(crossOffset, lineStart + alongOffset, size.width, size.height)
                                     : Rect(lineStart + alongOffset, crossOffset, size.width, size.height);
            placeSubviewsIn(*this, cells[c].subviews, logical, Alignment::topLeading, pass);
        }
        lineStart += extent + spacing();
    }
}

std::string LazyElement::dumpName() const {
    if (data().isGrid) return data().axis == Axis::vertical ? "LazyVGrid" : "LazyHGrid";
    return data().axis == Axis::vertical ? "LazyVStack" : "LazyHStack";
}

}  // namespace detail

namespace {
View lazy(bool isGrid, Axis axis, const AlignmentKey& alignment, std::optional<double> spacing,
          std::vector<GridItem> tracks, std::vector<View> children) {
    return detail::LazyElement::make(
        detail::LazyData{isGrid, axis, &alignment, spacing, std::move(tracks), std::move(children)});
}
}  // namespace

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
LazyVGrid::LazyVGrid(std::vector<GridItem> columns, HorizontalAlignment alignment, std::optional<double> spacing,
                     std::vector<View> children)
    : View(lazy(true, Axis::vertical, alignment.key(), spacing, std::move(columns), std::move(children))) {}

LazyHGrid::LazyHGrid(std::vector<GridItem> rows, std::vector<View> children)
    : LazyHGrid(std::move(rows), VerticalAlignment::center, std::nullopt, std::move(children)) {}
LazyHGrid::LazyHGrid(std::vector<GridItem> rows, VerticalAlignment alignment, std::optional<double> spacing,
                     std::vector<View> children)
    : View(lazy(true, Axis::horizontal, alignment.key(), spacing, std::move(rows), std::move(children))) {}

}  // namespace ui
