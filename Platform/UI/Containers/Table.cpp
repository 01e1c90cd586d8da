/*
 * Builds a table out of the parts of a list. Each row becomes a horizontal stack of cells tagged
 * with the row's id, goes through listRows, and is then selected, focused and scrolled like a list
 * row. The header is built apart and handed to listContainer, which puts it above the scrolling
 * rows. Header and cells are sized by the same inColumn from the same column models, which is what
 * keeps them in line.
 */
#include "Platform/UI/Containers/Table.h"

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Containers/internal/ListRows.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace ui {

namespace {

using detail::TableColumnModel;

Alignment cellAlignment(HorizontalAlignment alignment) { return Alignment{alignment, VerticalAlignment::center}; }

// A cell in its column: the column's width, or a share of what is left.
View inColumn(View cell, const TableColumnModel& column) {
    if (column.width) return cell.frame(*column.width, std::nullopt, cellAlignment(column.alignment));
    return cell.frame({.maxWidth = infinity, .alignment = cellAlignment(column.alignment)});
}

struct HeaderStyle : ButtonStyle {
    View makeBody(Context&, const ButtonStyleConfiguration& configuration) const override {
        return configuration.label.opacity(configuration.isPressed ? 0.6 : 1).contentShape(Rectangle());
    }
};

View header(const std::vector<TableColumnModel>& columns,
            const std::optional<Binding<std::vector<SortDescriptor>>>& sortOrder) {
    // Without a binding the order is empty, so no column shows an arrow.
    const std::vector<SortDescriptor> order = sortOrder ? sortOrder->get() : std::vector<SortDescriptor>{};
    std::vector<View> titles;
    for (const TableColumnModel& column : columns) {
        const bool isSorted = !order.empty() && order.front().columnId == column.id;
        View arrow = isSorted ? View(Image::system(order.front().isAscending ? "chevron.up" : "chevron.down")
                                         .font(Font::system(8, FontWeight::bold))
                                         .accessibilityHidden(true))
                              : View();
        View title = HStack(VerticalAlignment::center, 4,
                            {Text(column.title).font(Font::subheadline.weight(FontWeight::semibold)), arrow})
                         .foregroundStyle(ShapeStyle::secondary);
        if (column.isSortable && sortOrder) {
            // The binding is read at the click, not when the header is built. With the order name,
            // value (both ascending), a click on value gives value, name; a second click turns
            // value to descending and leaves name behind it.
            auto sort = [sortOrder, id = column.id] {
                std::vector<SortDescriptor> next = sortOrder->get();
                const bool wasFirst = !next.empty() && next.front().columnId == id;
                const bool isAscending = wasFirst ? !next.front().isAscending : true;
                // The old entry goes first, so a column never stands in the order twice.
                std::erase_if(next, [&](const SortDescriptor& d) { return d.columnId == id; });
                next.insert(next.begin(), SortDescriptor{id, isAscending});
                sortOrder->set(next);
            };
            View button = Button(title, sort).buttonStyle(HeaderStyle{}).accessibilityLabel(column.title);
            title =
                isSorted ? button.accessibilityValue(order.front().isAscending ? "ascending" : "descending") : button;
        } else {
            title = title.accessibilityAddTraits(AccessibilityTraits::isHeader);
        }
        titles.push_back(inColumn(title, column));
    }
    // The 8 at the sides equals the side inset of list rows outside the sidebar style, so titles
    // stand over their cells.
    return VStack(HorizontalAlignment::leading, 0,
                  {HStack(VerticalAlignment::center, 0, std::move(titles))
                       .padding(EdgeSet::horizontal, 8)
                       .padding(EdgeSet::vertical, 5),
                   Divider()});
}

}  // namespace

namespace detail {

View table(std::vector<TableColumnModel> columns, std::vector<TableRowModel> rows,
           std::optional<ListSelection> selection, std::optional<Binding<std::vector<SortDescriptor>>> sortOrder) {
    std::vector<View> rowViews;
    for (TableRowModel& row : rows) {
        std::vector<View> cells;
        // Stops at the shorter of the two, so surplus cells are not shown.
        for (std::size_t i = 0; i < columns.size() && i < row.cells.size(); ++i)
            cells.push_back(inColumn(row.cells[i], columns[i]));
        // The tag is what the selection is compared with; without it the row could not be chosen.
        rowViews.push_back(HStack(VerticalAlignment::center, 0, std::move(cells))
                               .tag(row.id)
                               .accessibilityElement(AccessibilityChildBehavior::combine));
    }
    return containers::listContainer(std::move(selection), containers::listRows(Group(std::move(rowViews))),
                                     header(columns, sortOrder));
}

}  // namespace detail

}  // namespace ui
