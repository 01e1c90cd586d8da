/*
 * Stacks rows from top to bottom at the full width and draws a thin line over each boundary
 * between two neighbours. Sizing adds up the rows' heights, placing gives each row its frame, and
 * drawing reads those frames back to find the boundaries, so the lines are right only after
 * placement.
 */
#include "Platform/UI/Containers/internal/SeparatedRows.h"

#include <algorithm>

#include "Platform/UI/Color.h"
#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/Extension/LayoutPass.h"
#include "Platform/UI/Extension/RenderContext.h"

namespace ui::containers {

namespace {

struct RowsData {
    View rows;
    double leadingInset = 0;
};

class SeparatedRowsElement final : public detail::DataElement<SeparatedRowsElement, RowsData, detail::WrapperElement> {
public:
    std::string dumpName() const override { return "SeparatedRows"; }

    void update(detail::Evaluation& evaluation) override { updateContent(evaluation, data().rows); }

    Size computeSize(const ProposedSize& proposal, detail::LayoutPass& pass) override {
        double width = 0, height = 0;
        for (detail::Element* row : childSubviews()) {
            // Height is left open so that each row reports the height it wants at this width; the
            // proposed height plays no part in the result.
            const Size size = row->measure({proposal.width, std::nullopt}, pass);
            width = std::max(width, size.width);
            height += size.height;
        }
        // A proposed width is taken whole, even if a row measured wider; without one the widest
        // row decides.
        return {proposal.width.value_or(width), height};
    }

    void placeChildren(detail::LayoutPass& pass) override {
        double y = frame().minY();
        for (detail::Element* row : childSubviews()) {
            // Measured again because the final frame may be wider or narrower than the proposal,
            // which can change a row's height.
            const Size size = row->measure({frame().width(), std::nullopt}, pass);
            row->place(Rect(frame().minX(), y, frame().width(), size.height), pass);
            y += size.height;
        }
    }

    void draw(detail::RenderContext& context) override {
        // Rows go first so that their backgrounds do not cover the lines.
        renderChildren(context);
        const auto& rows = childSubviews();
        const ResolvedColor color = Color::separator.resolve(environment());
        const bool isRightToLeft = environment().platform().layoutDirection == LayoutDirection::rightToLeft;
        // Starting at the second row leaves no line above the first or below the last; a single
        // row gets none.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const double y = rows[i]->frame().minY();
            const double inset = data().leadingInset;
            // The line straddles the boundary: at y 40 it covers 39.5 to 40.5. The width always
            // loses the inset, but the left edge moves only in left-to-right layout, so in
            // right-to-left the gap falls on the right.
            const Rect line(isRightToLeft ? frame().minX() : frame().minX() + inset, y - 0.5, frame().width() - inset,
                            1);
            context.draw(display::FillPath{Path(line), Paint::solid(color), {}});
        }
    }
};

}  // namespace

View separatedRows(View rows, double leadingInset) {
    return SeparatedRowsElement::make(RowsData{std::move(rows), leadingInset});
}

}  // namespace ui::containers
