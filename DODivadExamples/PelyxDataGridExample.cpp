/*
 * Feeds a selectable grid from a range that computes its samples instead of storing them.
 * `Samples` holds just a count, and its iterator turns a position into a sample when read; the
 * grid calls `sampleCell` to draw one. The body keeps the selection and the layout choice in
 * separate slots, so switching the layout leaves the selection alone. The grid gets the selection
 * as a binding, and the text above it reads the same slot for its count.
 */
#include "DODivadExamples/PelyxDataGridExample.h"

#include <compare>
#include <cstddef>
#include <iterator>
#include <memory>
#include <ranges>

#include "DODivadData/PelyxDataGrid.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/LocalizedFormat.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxDataGridExample>);

namespace {

struct Sample {
    // Equals the position in the range and starts at 0; the cell shows it plus one.
    int id;
};

// The samples 0 ..< count, each made from its position when the grid asks for it: nothing is
// stored, so the grid's laziness keeps the screen cheap however many there are.
class Samples {
public:
    // Walks the positions and makes each sample as it is read. Written out rather than as a
    // transformed iota view, which clang cannot compile against this standard library.
    class Iterator {
    public:
        using value_type = Sample;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::random_access_iterator_tag;

        // The standard iterator concepts require a default constructor, so `random_access_range`
        // would fail without it.
        Iterator() = default;
        explicit Iterator(int position) : position_(position) {}

        // Returns a fresh value, not a reference, as there is no stored sample to refer to. The
        // older iterator categories expect a real reference from forward iterators upwards, hence
        // the `iterator_concept` tag above.
        Sample operator*() const { return {position_}; }
        Sample operator[](difference_type offset) const { return {position_ + static_cast<int>(offset)}; }
        Iterator& operator++() { return *this += 1; }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        Iterator& operator--() { return *this -= 1; }
        Iterator operator--(int) {
            const Iterator before = *this;
            --*this;
            return before;
        }
        // All moves end here, including the steps by one and the backward ones, which pass a
        // negated offset. Nothing checks the bounds: the caller must stay between `begin()` and
        // `end()`.
        Iterator& operator+=(difference_type offset) {
            position_ += static_cast<int>(offset);
            return *this;
        }
        Iterator& operator-=(difference_type offset) { return *this += -offset; }
        // Takes the iterator by value, so the caller's own one does not move. The form with the
        // offset first is also required for random access.
        friend Iterator operator+(Iterator at, difference_type offset) { return at += offset; }
        friend Iterator operator+(difference_type offset, Iterator at) { return at += offset; }
        friend Iterator operator-(Iterator at, difference_type offset) { return at -= offset; }
        // Positive when `to` lies after `from`, so `end() - begin()` gives the count.
        friend difference_type operator-(Iterator to, Iterator from) { return to.position_ - from.position_; }
        friend bool operator==(Iterator, Iterator) = default;
        friend auto operator<=>(Iterator, Iterator) = default;

    private:
        int position_ = 0;
    };

    // The count must not be negative, because `size()` converts it to an unsigned type.
    explicit Samples(int count) : count_(count) {}

    int count() const { return count_; }
    Iterator begin() const { return Iterator(0); }
    Iterator end() const { return Iterator(count_); }
    std::size_t size() const { return std::size_t(count_); }

private:
    int count_;
};

// Checked on the const type because the grid receives a pointer to const. A missing operator then
// shows up here and not deep inside the grid's template.
static_assert(std::ranges::random_access_range<const Samples>);

constexpr int sampleCount = 30'000;

// Every run of the body passes the same object, made on first use.
const std::shared_ptr<const Samples>& samples() {
    static const auto shared = std::make_shared<const Samples>(sampleCount);
    return shared;
}

ui::View sampleCell(const Sample& sample, bool isSelected) {
    // A made-up but repeatable share: id 2 gives 74 % 100, so 0.74, shown as 74 percent. As 37 and
    // 100 have no common factor, ids 0 to 99 get a hundred different values before the pattern
    // repeats. The product stays near 1.1 million at most, well within `int`.
    const double share = double((sample.id * 37) % 100) / 100;
    // Only the last line of text tells a selected cell from the others. The frame stretches the
    // content first, so the padding and the background then cover the full width of the track.
    return ui::VStack(ui::HorizontalAlignment::leading, 4,
                      {
                          ui::View(ui::localizedFormat("Sample %lld", {static_cast<long long>(sample.id) + 1}))
                              .font(ui::Font::headline),
                          ui::Text(fnd::NumberFormat::percent().fractionLength(0).format(share))
                              .font(ui::Font::callout.monospacedDigit())
                              .foregroundStyle(ui::ShapeStyle::secondary),
                          ui::Text(ui::LocalizedStringKey{isSelected ? "Selected" : "Tap to select"})
                              .font(ui::Font::caption)
                              .foregroundStyle(ui::ShapeStyle::secondary),
                      })
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
        .padding(12)
        .background(ui::ShapeStyle::quaternary, ui::RoundedRectangle(12, ui::RoundedCornerStyle::continuous));
}

}  // namespace

// The braces make a set holding the id 2, shown as "Sample 3", not a set of two elements.
PelyxDataGridExample::PelyxDataGridExample() : selection_{2}, fixedColumns_(false) {}

ui::View PelyxDataGridExample::body(ui::Context& cx) const {
    const auto selection = cx.state("selection", selection_);
    const auto fixedColumns = cx.state("fixedColumns", fixedColumns_);

    return ui::VStack(ui::HorizontalAlignment::leading, 12,
                      {
                          ui::Toggle(ui::Text(ui::LocalizedStringKey{"Three fixed columns"}), fixedColumns.binding()),
                          ui::View(ui::localizedFormat("%lld of %lld samples selected",
                                                       {static_cast<long long>(selection.get().size()),
                                                        static_cast<long long>(sampleCount)}))
                              .font(ui::Font::callout)
                              .foregroundStyle(ui::ShapeStyle::secondary),
                          PelyxDataGrid<Samples>(samples(), sampleCell,
                                                 {.layout = fixedColumns.get() ? PelyxGridLayout::fixed(3)
                                                                               : PelyxGridLayout::adaptive(110),
                                                  .axis = ui::Axis::vertical,
                                                  .spacing = PelyxSpacingStep::sm,
                                                  .selection = selection.binding()}),
                      })
        .padding();
}
