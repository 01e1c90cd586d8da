#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "DODivadData/PelyxTableCells.h"
#include "DODivadData/PelyxTableModel.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Containers/Table.h"

// Rows of identifiable values (with an `id` member) in the platform's multi-column table,
// with typed columns, a sort bound to the owner and no, single or multiple selection bound
// to the owner's identifiers. The kit sorts the rows itself, stably, whenever the sort
// changes; a click on a header sorts by that column ascending, or flips the order when it
// already sorts. A sort naming no column shows the input order and no indicator. Without
// rows, a themed card with the empty title (the kit's "no data" text without one) takes the
// table's place. Selections hold identifiers, so re-sorting keeps them.
//
//   PelyxTable<Station>(stations, columns, {.sort = sort.binding(),
//                                           .selection = PelyxTableSelection<std::string>::single(selected.binding())})
template <class Row>
class PelyxTable : public ui::Component<PelyxTable<Row>> {
public:
    using ID = std::decay_t<decltype(std::declval<const Row&>().id)>;

    struct Options {
        ui::Binding<std::optional<PelyxTableSort>> sort =
            ui::Binding<std::optional<PelyxTableSort>>::constant(std::nullopt);
        PelyxTableSelection<ID> selection = PelyxTableSelection<ID>::none();
        std::optional<ui::LocalizedStringKey> emptyTitle;
    };

    PelyxTable(std::vector<Row> rows, std::vector<PelyxTableColumn<Row>> columns, Options options = {})
        : rows_(std::move(rows)), columns_(std::move(columns)), options_(std::move(options)) {}

    ui::View body(ui::Context&) const {
        if (rows_.empty()) return PelyxTableCells::emptyCard(options_.emptyTitle);
        const std::vector<Row> shown = PelyxTableLogic::sorted(rows_, columns_, options_.sort.get());
        std::vector<ui::TableColumn<Row>> columns;
        for (const PelyxTableColumn<Row>& column : columns_) {
            columns.push_back(
                {.id = column.id,
                 .title = column.title,
                 .cell =
                     [column](const Row& row) {
                         return PelyxTableCells::cell(column.cellText(row),
                                                      column.badgeTone ? column.badgeTone(row) : std::nullopt,
                                                      column.alignment);
                     },
                 .ascending = [comparator = column.comparator](
                                  const Row& a, const Row& b) { return comparator(a, b) == PelyxOrdering::ascending; },
                 .alignment = column.alignment == PelyxTableColumnAlignment::trailing
                                  ? ui::HorizontalAlignment::trailing
                                  : ui::HorizontalAlignment::leading});
        }
        const ui::Binding<std::vector<ui::SortDescriptor>> order = sortOrder();
        if (const auto* single = options_.selection.singleBinding()) return ui::Table(shown, columns, *single, order);
        if (const auto* multiple = options_.selection.multipleBinding())
            return ui::Table(shown, columns, *multiple, order);
        return ui::Table(shown, columns, order);
    }

private:
    // The platform table's sort descriptors seen through the owner's sort: one descriptor
    // for a sort on a known column, none otherwise; a written list sorts by its first.
    ui::Binding<std::vector<ui::SortDescriptor>> sortOrder() const {
        return {
            [sort = options_.sort, columns = columns_] {
                const std::optional<PelyxTableSort> current = sort.get();
                const bool known = current && std::any_of(columns.begin(), columns.end(),
                                                          [&](const auto& c) { return c.id == current->columnID; });
                if (!known) return std::vector<ui::SortDescriptor>{};
                return std::vector<ui::SortDescriptor>{{current->columnID, current->order == PelyxSortOrder::forward}};
            },
            [sort = options_.sort](const std::vector<ui::SortDescriptor>& descriptors) {
                if (descriptors.empty()) {
                    sort.set(std::nullopt);
                    return;
                }
                const ui::SortDescriptor& first = descriptors.front();
                sort.set(PelyxTableSort{first.columnId,
                                        first.isAscending ? PelyxSortOrder::forward : PelyxSortOrder::reverse});
            }};
    }

    std::vector<Row> rows_;
    std::vector<PelyxTableColumn<Row>> columns_;
    Options options_;
};
