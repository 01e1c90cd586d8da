#pragma once

// ui::Table: rows of values in columns under a header, with optional sorting and selection.
//
//   std::vector<ui::TableColumn<Metric>> columns{
//       {.id = "name", .title = "Name", .cell = [](const Metric& m) { return ui::View(ui::Text(m.name)); },
//        .ascending = [](const Metric& a, const Metric& b) { return a.name < b.name; }},
//       {.id = "value", .title = "Value", .cell = valueCell, .alignment = ui::HorizontalAlignment::trailing},
//   };
//   ui::Table(rows, columns, selection.binding(), sortOrder.binding())
//
// Rows are identified by their `id` member. The table shows the rows in the order given; a
// click on the header of a sortable column writes the sort order: that column first,
// ascending, or the other way round when it already was first (the caller sorts the rows).
// The first descriptor's column shows an arrow. Columns with a width keep it; the others
// share what is left. Selection and keys work as in a List; each row reads as a cell.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/UI/Alignment.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Containers/List.h"
#include "Platform/UI/View.h"

namespace ui {

template <class Row>
struct TableColumn {
    std::string id;
    std::string title;
    std::function<View(const Row&)> cell;
    // Sortable when set: whether `a` comes before `b` in ascending order.
    std::function<bool(const Row&, const Row&)> ascending;
    std::optional<double> width;
    HorizontalAlignment alignment = HorizontalAlignment::leading;
};

struct SortDescriptor {
    std::string columnId;
    bool isAscending = true;
    friend bool operator==(const SortDescriptor&, const SortDescriptor&) = default;
};

namespace detail {
struct TableColumnModel {
    std::string id;
    std::string title;
    bool isSortable = false;
    std::optional<double> width;
    HorizontalAlignment alignment = HorizontalAlignment::leading;
};
struct TableRowModel {
    AnyHashable id;
    std::vector<View> cells;
};
View table(std::vector<TableColumnModel> columns, std::vector<TableRowModel> rows,
           std::optional<ListSelection> selection, std::optional<Binding<std::vector<SortDescriptor>>> sortOrder);

template <class Row>
std::vector<TableColumnModel> tableColumns(const std::vector<TableColumn<Row>>& columns) {
    std::vector<TableColumnModel> models;
    for (const auto& column : columns)
        models.push_back({column.id, column.title, bool(column.ascending), column.width, column.alignment});
    return models;
}

template <class Row>
std::vector<TableRowModel> tableRows(const std::vector<Row>& rows, const std::vector<TableColumn<Row>>& columns) {
    std::vector<TableRowModel> models;
    for (const Row& row : rows) {
        TableRowModel model{AnyHashable(row.id), {}};
        for (const auto& column : columns) model.cells.push_back(column.cell ? column.cell(row) : View());
        models.push_back(std::move(model));
    }
    return models;
}
}  // namespace detail

class Table : public View {
public:
    template <class Row>
    Table(const std::vector<Row>& rows, const std::vector<TableColumn<Row>>& columns,
          std::optional<Binding<std::vector<SortDescriptor>>> sortOrder = std::nullopt)
        : View(detail::table(detail::tableColumns(columns), detail::tableRows(rows, columns), std::nullopt,
                             std::move(sortOrder))) {}

    template <class Row, class ID>
    Table(const std::vector<Row>& rows, const std::vector<TableColumn<Row>>& columns,
          Binding<std::optional<ID>> selection,
          std::optional<Binding<std::vector<SortDescriptor>>> sortOrder = std::nullopt)
        : View(detail::table(detail::tableColumns(columns), detail::tableRows(rows, columns),
                             detail::singleSelection(std::move(selection)), std::move(sortOrder))) {}

    template <class Row, class ID>
    Table(const std::vector<Row>& rows, const std::vector<TableColumn<Row>>& columns, Binding<std::set<ID>> selection,
          std::optional<Binding<std::vector<SortDescriptor>>> sortOrder = std::nullopt)
        : View(detail::table(detail::tableColumns(columns), detail::tableRows(rows, columns),
                             detail::multipleSelection(std::move(selection)), std::move(sortOrder))) {}
};

}  // namespace ui
