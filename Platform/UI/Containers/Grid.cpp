/*
 * Lays out rows of cells in shared columns. The grid measures the cells of all its rows to find
 * the column widths, derives row heights from those widths, and hands widths, spacing and
 * alignment to each row just before placing it; the row then positions its own cells. Children
 * that are not grid rows span the grid's width and have no part in sizing the columns. Sizing and
 * placement both start by measuring the columns, because the height calculation depends on them.
 */
#include "Platform/UI/Containers/Grid.h"

#include <algorithm>

#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/Extension/LayoutPass.h"
#include "Platform/UI/Stacks.h"

namespace ui {

namespace {

struct GridRowData {
    std::vector<View> cells;
    // Without a value, the row uses the grid's vertical alignment.
    std::optional<VerticalAlignment> alignment;
};

// A grid's row: its cells, placed in the columns its grid measured.
class GridRowElement final : public detail::DataElement<GridRowElement, GridRowData> {
public:
    std::string dumpName() const override { return "GridRow"; }
    void update(detail::Evaluation& evaluation) override { reconcileChildren(data().cells, environment(), evaluation); }
    void placeChildren(detail::LayoutPass& pass) override;
    // Set by the grid before it places the row: column widths and their leading offsets.
    std::vector<double> columnWidths;
    double horizontalSpacing = 8;
    Alignment alignment = Alignment::center;
};

struct GridData {
    std::vector<View> rows;
    Alignment alignment = Alignment::center;
    double horizontalSpacing = 8;
    double verticalSpacing = 8;
};

// Holds the column widths between measuring and placing; rows are recognised by their element
// type, so a row wrapped in another element counts as a spanning child.
class GridElement final : public detail::DataElement<GridElement, GridData> {
public:
    std::string dumpName() const override { return "Grid"; }
    void update(detail::Evaluation& evaluation) override { reconcileChildren(data().rows, environment(), evaluation); }

    // The width is the sum of the columns plus the gaps between them: columns of 40 and 60 with a
    // spacing of 8 give 108. The height adds up rows and vertical gaps in the same way.
    Size computeSize(const ProposedSize& proposal, detail::LayoutPass& pass) override {
        measureColumns(pass);
        double width = 0;
        for (double column : columns_) width += column;
        // The check for emptiness matters because size() - 1 is unsigned and would wrap around to
        // a huge gap count.
        if (!columns_.empty()) width += data().horizontalSpacing * double(columns_.size() - 1);
        double height = 0;
        const auto& rows = childSubviews();
        for (std::size_t i = 0; i < rows.size(); ++i) height += rowHeight(*rows[i], width, pass);
        if (!rows.empty()) height += data().verticalSpacing * double(rows.size() - 1);
        return {proposal.width && !columns_.empty() ? std::max(width, 0.0) : width, height};
    }

    void placeChildren(detail::LayoutPass& pass) override {
        // Measured again so that placement does not rely on widths left by an earlier sizing call.
        measureColumns(pass);
        double width = 0;
        for (double column : columns_) width += column;
        if (!columns_.empty()) width += data().horizontalSpacing * double(columns_.size() - 1);
        double y = frame().minY();
        for (detail::Element* row : childSubviews()) {
            const double height = rowHeight(*row, width, pass);
            if (auto* gridRow = dynamic_cast<GridRowElement*>(row)) {
                // These fields must be set before place(), since the row's placeChildren reads
                // them.
                gridRow->columnWidths = columns_;
                gridRow->horizontalSpacing = data().horizontalSpacing;
                gridRow->alignment = data().alignment;
                // A row overrides only the vertical part; the horizontal alignment remains the
                // grid's.
                if (gridRow->data().alignment) gridRow->alignment.vertical = *gridRow->data().alignment;
                row->place(Rect(frame().minX(), y, frame().width(), height), pass);
            } else {
                const Size size = row->measure({frame().width(), height}, pass);
                row->place(Rect(frame().minX(), y, frame().width(), size.height), pass);
            }
            y += height + data().verticalSpacing;
        }
    }

private:
    static std::vector<detail::Element*> cellsOf(detail::Element& row) { return row.childSubviews(); }

    // Each column is as wide as the widest ideal width among its cells. Rows measuring 30, 50 and
    // 40, 20, 10 give columns of 40, 50 and 10; a shorter row simply adds nothing to the later
    // columns.
    void measureColumns(detail::LayoutPass& pass) {
        columns_.clear();
        for (detail::Element* row : childSubviews()) {
            if (!dynamic_cast<GridRowElement*>(row)) continue;
            const auto cells = cellsOf(*row);
            if (cells.size() > columns_.size()) columns_.resize(cells.size(), 0);
            for (std::size_t i = 0; i < cells.size(); ++i)
                columns_[i] = std::max(columns_[i], cells[i]->measure(ProposedSize::unspecified(), pass).width);
        }
    }

    // Requires measureColumns to have run for the current children, because columns_ is indexed by
    // cell without a bounds check. Cells are measured at their column's width, so text that wraps
    // there counts with its wrapped height.
    double rowHeight(detail::Element& row, double width, detail::LayoutPass& pass) {
        if (!dynamic_cast<GridRowElement*>(&row)) return row.measure({width, std::nullopt}, pass).height;
        double height = 0;
        const auto cells = cellsOf(row);
        for (std::size_t i = 0; i < cells.size(); ++i)
            height = std::max(height, cells[i]->measure({columns_[i], std::nullopt}, pass).height);
        return height;
    }

    std::vector<double> columns_;
};

void GridRowElement::placeChildren(detail::LayoutPass& pass) {
    const auto cells = childSubviews();
    const bool isRightToLeft = environment().platform().layoutDirection == LayoutDirection::rightToLeft;
    double offset = 0;
    // The second bound stops at the widths the grid supplied, so a row that was given none places
    // no cells.
    for (std::size_t i = 0; i < cells.size() && i < columnWidths.size(); ++i) {
        const double width = columnWidths[i];
        // The same proposal as in rowHeight, so the cell's height agrees with the height its row
        // was given.
        const Size size = cells[i]->measure({width, std::nullopt}, pass);
        // The free width in the column is shared out by a factor of 0, 0.5 or 1. At offset 48, a
        // cell 20 wide in a column of 60 starts at 48 when leading, 68 when centred and 88 when
        // trailing.
        const double logicalX =
            offset + (width - size.width) * (alignment.horizontal == HorizontalAlignment::leading    ? 0
                                             : alignment.horizontal == HorizontalAlignment::trailing ? 1
                                                                                                     : 0.5);
        // Right to left mirrors the position within the row: in a frame from 0 to 108, a logical x
        // of 48 and a width of 20 give 40.
        const double x = isRightToLeft ? frame().maxX() - logicalX - size.width : frame().minX() + logicalX;
        // Any vertical alignment other than top or bottom is treated as centred: a cell 10 high in
        // a row of 30 sits 10 below the row's top.
        const double y = frame().minY() +
                         (frame().height() - size.height) * (alignment.vertical == VerticalAlignment::top      ? 0
                                                             : alignment.vertical == VerticalAlignment::bottom ? 1
                                                                                                               : 0.5);
        cells[i]->place(Rect(x, y, size.width, size.height), pass);
        // Advances by the column's width, not the cell's, which keeps later cells aligned across
        // rows.
        offset += width + horizontalSpacing;
    }
}

}  // namespace

Grid::Grid(std::vector<View> rows) : Grid(Alignment::center, std::nullopt, std::nullopt, std::move(rows)) {}

// An omitted spacing becomes 8 points, while an explicit 0 is kept.
Grid::Grid(Alignment alignment, std::optional<double> horizontalSpacing, std::optional<double> verticalSpacing,
           std::vector<View> rows)
    : View(GridElement::make(
          GridData{std::move(rows), alignment, horizontalSpacing.value_or(8), verticalSpacing.value_or(8)})) {}

GridRow::GridRow(std::vector<View> cells) : View(GridRowElement::make(GridRowData{std::move(cells), std::nullopt})) {}

GridRow::GridRow(VerticalAlignment alignment, std::vector<View> cells)
    : View(GridRowElement::make(GridRowData{std::move(cells), alignment})) {}

}  // namespace ui
