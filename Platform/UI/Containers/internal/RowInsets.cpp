/*
 * Pads a row by the insets its content asks for, or by the container's standard ones when it asks
 * for none. `applyListRowInsets` only wraps a view in a marker carrying the insets, and
 * `rowWithInsets` wraps the whole row in an element that looks for that marker. The search happens
 * in `update`, which stores the result in `insets_`. Sizing, placing and alignment guides all read
 * that one field, so they agree only if they keep subtracting and adding the same insets.
 */
#include "Platform/UI/Containers/internal/RowInsets.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Platform/UI/Containers/List.h"
#include "Platform/UI/Extension/LayoutPass.h"
#include "Platform/UI/Extension/Modifier.h"
#include "Platform/UI/Extension/StackLayout.h"

namespace ui {

namespace containers {

namespace {

struct RowInsetsData {
    View content;
    EdgeInsets insets;
};

// `.listRowInsets(...)`: read by the row around it; elsewhere the view itself.
class RowInsetsMarker final : public detail::MarkerElement<RowInsetsMarker, RowInsetsData> {};

// An unspecified or infinite length passes through unchanged, and a finite one stops at zero: 50
// less 60 gives 0, not -10.
std::optional<double> shrink(std::optional<double> length, double by) {
    if (!length || std::isinf(*length)) return length;
    return std::max(0.0, *length - by);
}

// Pads its row like `.padding`, by the insets the row asks for or the container's.
class InsetRowElement final : public detail::DataElement<InsetRowElement, RowInsetsData, detail::WrapperElement> {
public:
    std::string dumpName() const override { return "InsetRow"; }

    void update(detail::Evaluation& evaluation) override {
        updateContent(evaluation, data().content);
        // Starting again from the container's insets on each update keeps a marker that has since
        // gone from leaving its values behind.
        insets_ = data().insets;
        // Modifiers wrap their view one inside another: the marker is somewhere down that chain.
        for (detail::Element* e = content(); e; e = e->children().size() == 1 ? e->children().front().get() : nullptr) {
            // The outermost marker wins because the walk goes inwards and stops at the first. It
            // also ends at an element with no child or several, so a marker on one view inside a
            // stack of several is not found.
            if (auto* marker = dynamic_cast<RowInsetsMarker*>(e)) {
                insets_ = marker->data().insets;
                break;
            }
        }
    }

    Size computeSize(const ProposedSize& proposal, detail::LayoutPass& pass) override {
        // With 16 at each side, a proposed width of 200 offers the content 168; if that takes 100,
        // the row reports 132.
        const Size inner = detail::measureSubviews(
            childSubviews(),
            {shrink(proposal.width, insets_.horizontal()), shrink(proposal.height, insets_.vertical())}, pass);
        return {std::max(0.0, inner.width + insets_.horizontal()), std::max(0.0, inner.height + insets_.vertical())};
    }

    void placeChildren(detail::LayoutPass& pass) override {
        const Rect area(insets_.leading, insets_.top, std::max(0.0, frame().width() - insets_.horizontal()),
                        std::max(0.0, frame().height() - insets_.vertical()));
        detail::placeSubviewsIn(*this, childSubviews(), area, Alignment::center, pass);
    }

    std::optional<double> explicitGuide(const AlignmentKey& key, Size size, detail::LayoutPass& pass) override {
        const auto& subviews = childSubviews();
        if (subviews.size() != 1) return std::nullopt;
        const Size inner{std::max(0.0, size.width - insets_.horizontal()),
                         std::max(0.0, size.height - insets_.vertical())};
        // The content answers in its own coordinates, measured at the size left inside the insets,
        // so the result is shifted by the leading or top inset: a vertical guide at 12 under a top
        // inset of 8 becomes 20.
        const auto value =
            subviews.front()->explicitGuide(key, subviews.front()->measure(ProposedSize::fixed(inner), pass), pass);
        if (!value) return std::nullopt;
        return *value + (key.axis == Axis::horizontal ? insets_.leading : insets_.top);
    }

private:
    EdgeInsets insets_;
};

}  // namespace

View rowWithInsets(View row, EdgeInsets standard) {
    return detail::wrap<InsetRowElement>(row, RowInsetsData{{}, standard});
}

}  // namespace containers

View applyListRowInsets(const View& content, EdgeInsets insets) {
    return detail::wrap<containers::RowInsetsMarker>(content, containers::RowInsetsData{{}, insets});
}

}  // namespace ui
