#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "DODivadComponents/PelyxBadgeTone.h"
#include "DODivadCore/PelyxRawEnum.h"
#include "Platform/Foundation/Collation.h"
#include "Platform/UI/Binding.h"

// Forward is ascending, reverse descending.
enum class PelyxSortOrder { forward, reverse };

namespace PelyxTableLogic {

// Positions 0 ..< keys.size() in the order of the unsigned `keys`, stably: equal keys keep
// their positions' order. A radix sort, so its cost grows with the number of keys alone.
std::vector<std::size_t> unsignedKeyOrder(const std::vector<std::uint64_t>& keys);

// `value` as an unsigned key that orders as `<` orders the values: negative zero with zero,
// and NaN after every number.
template <class Number>
std::uint64_t orderedBits(Number value) {
    if constexpr (std::is_floating_point_v<Number>) {
        if (value != value) return ~std::uint64_t{0};
        const double number = value == 0 ? 0.0 : double(value);
        const auto bits = std::bit_cast<std::uint64_t>(number);
        // Negative numbers order backwards by their bits; every positive one follows them.
        return bits >> 63 ? ~bits : bits | (std::uint64_t{1} << 63);
    } else if constexpr (std::is_signed_v<Number>) {
        return std::uint64_t(std::int64_t(value)) ^ (std::uint64_t{1} << 63);
    } else {
        return std::uint64_t(value);
    }
}

// Positions 0 ..< keys.size() in the order of their keys (by `<`), stably in both orders:
// equal keys keep their positions' order. Numbers are counted into place; other keys are
// each read where it lies, next to its position, so sorting many rows costs no trips
// through the rows themselves.
template <class Key>
std::vector<std::size_t> stableOrder(std::vector<Key> keys, PelyxSortOrder order) {
    if constexpr (std::is_arithmetic_v<Key>) {
        std::vector<std::uint64_t> bits;
        bits.reserve(keys.size());
        // Reversed keys sort descending while ties keep their order.
        const std::uint64_t flip = order == PelyxSortOrder::forward ? 0 : ~std::uint64_t{0};
        for (const Key& key : keys) bits.push_back(orderedBits(key) ^ flip);
        return unsignedKeyOrder(bits);
    } else {
        std::vector<std::pair<Key, std::size_t>> entries;
        entries.reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) entries.emplace_back(std::move(keys[i]), i);
        if (order == PelyxSortOrder::forward)
            std::stable_sort(entries.begin(), entries.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        else
            std::stable_sort(entries.begin(), entries.end(),
                             [](const auto& a, const auto& b) { return b.first < a.first; });
        std::vector<std::size_t> positions;
        positions.reserve(entries.size());
        for (const auto& entry : entries) positions.push_back(entry.second);
        return positions;
    }
}

// `rows` in `order` (positions into them). The rows are read all over memory: each is asked
// for well before it is copied, so the reads of many overlap rather than wait in turn.
template <class Row>
std::vector<Row> gathered(const std::vector<Row>& rows, const std::vector<std::size_t>& order) {
    constexpr std::size_t ahead = 32;
    constexpr std::size_t line = 64;
    std::vector<Row> result;
    result.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i + ahead < order.size()) {
            const auto* next = reinterpret_cast<const char*>(&rows[order[i + ahead]]);
            for (std::size_t offset = 0; offset < sizeof(Row); offset += line) __builtin_prefetch(next + offset);
        }
        result.push_back(rows[order[i]]);
    }
    return result;
}

// The same for texts compared as people sort them in the current locale
// (`fnd::localizedStandardCompare`), each text's collation key made once.
std::vector<std::size_t> standardTextOrder(const std::vector<std::string>& texts, PelyxSortOrder order);

}  // namespace PelyxTableLogic

// How a column's cells align: text leading, figures trailing.
enum class PelyxTableColumnAlignment { leading, trailing };

template <>
struct PelyxRawEnumTraits<PelyxTableColumnAlignment> {
    static constexpr std::array<std::string_view, 2> rawValues{"leading", "trailing"};
};

// The order of a comparison: the left value first, a tie, or the right one first.
enum class PelyxOrdering { ascending, same, descending };

// The active sort: a column and an order.
struct PelyxTableSort {
    std::string columnID;
    PelyxSortOrder order = PelyxSortOrder::forward;

    PelyxTableSort flipped() const {
        return {columnID, order == PelyxSortOrder::forward ? PelyxSortOrder::reverse : PelyxSortOrder::forward};
    }
    friend bool operator==(const PelyxTableSort&, const PelyxTableSort&) = default;
};

// A typed column: its title, the text of a cell, how rows compare, alignment and an
// optional badge tone per row (a row without a tone, or with an empty text, shows plain text).
//
//   PelyxTableColumn<Station>::text("Station", "name", [](const Station& s) { return s.name; })
//   PelyxTableColumn<Station>::sortingBy("Riders", "riders", [](const Station& s) { return s.riders; }, ridersText)
//       .aligned(PelyxTableColumnAlignment::trailing)
template <class Row>
struct PelyxTableColumn {
    using Text = std::function<std::string(const Row&)>;
    using Comparator = std::function<PelyxOrdering(const Row&, const Row&)>;
    using BadgeTone = std::function<std::optional<PelyxBadgeTone>(const Row&)>;
    // The rows' positions in the column's order, each row's sort key made once: the quick
    // way to the comparator's order for many rows. Columns made from a bare comparator have
    // none and sort through the comparator.
    using RowOrder = std::function<std::vector<std::size_t>(const std::vector<Row>&, PelyxSortOrder)>;

    std::string id;
    std::string title;
    Text cellText;
    Comparator comparator;
    PelyxTableColumnAlignment alignment = PelyxTableColumnAlignment::leading;
    BadgeTone badgeTone;
    RowOrder rowOrder;

    PelyxTableColumn(std::string title, std::string id, Text text, Comparator comparator)
        : id(std::move(id)), title(std::move(title)), cellText(std::move(text)), comparator(std::move(comparator)) {}

    // Sorted by the cell texts as people sort them in the current locale: numbers inside by
    // value ("Line 2" before "Line 10"), letter case ignored.
    static PelyxTableColumn text(std::string title, std::string id, Text text) {
        Comparator compare = [text](const Row& a, const Row& b) {
            const int order = fnd::localizedStandardCompare(text(a), text(b));
            return order < 0 ? PelyxOrdering::ascending : order > 0 ? PelyxOrdering::descending : PelyxOrdering::same;
        };
        RowOrder order = [text](const std::vector<Row>& rows, PelyxSortOrder direction) {
            std::vector<std::string> texts;
            texts.reserve(rows.size());
            for (const Row& row : rows) texts.push_back(text(row));
            return PelyxTableLogic::standardTextOrder(texts, direction);
        };
        PelyxTableColumn column(std::move(title), std::move(id), std::move(text), std::move(compare));
        column.rowOrder = std::move(order);
        return column;
    }

    // Sorted by a comparable key of the row (a number sorts by value).
    template <class KeyFunction>
    static PelyxTableColumn sortingBy(std::string title, std::string id, KeyFunction key, Text text) {
        Comparator compare = [key](const Row& a, const Row& b) {
            const auto left = key(a);
            const auto right = key(b);
            return left < right   ? PelyxOrdering::ascending
                   : right < left ? PelyxOrdering::descending
                                  : PelyxOrdering::same;
        };
        RowOrder order = [key](const std::vector<Row>& rows, PelyxSortOrder direction) {
            std::vector<std::decay_t<decltype(key(rows.front()))>> keys;
            keys.reserve(rows.size());
            for (const Row& row : rows) keys.push_back(key(row));
            return PelyxTableLogic::stableOrder(std::move(keys), direction);
        };
        PelyxTableColumn column(std::move(title), std::move(id), std::move(text), std::move(compare));
        column.rowOrder = std::move(order);
        return column;
    }

    [[nodiscard]] PelyxTableColumn aligned(PelyxTableColumnAlignment value) const {
        PelyxTableColumn copy = *this;
        copy.alignment = value;
        return copy;
    }
    [[nodiscard]] PelyxTableColumn badged(BadgeTone tone) const {
        PelyxTableColumn copy = *this;
        copy.badgeTone = std::move(tone);
        return copy;
    }
};

// A column's comparison in one order. Equal when column and order are: the function takes
// no part.
template <class Row>
struct PelyxTableColumnComparator {
    std::string columnID;
    PelyxSortOrder order = PelyxSortOrder::forward;
    typename PelyxTableColumn<Row>::Comparator comparator;

    PelyxOrdering compare(const Row& a, const Row& b) const {
        const PelyxOrdering result = comparator(a, b);
        if (order == PelyxSortOrder::forward || result == PelyxOrdering::same) return result;
        return result == PelyxOrdering::ascending ? PelyxOrdering::descending : PelyxOrdering::ascending;
    }
    friend bool operator==(const PelyxTableColumnComparator& a, const PelyxTableColumnComparator& b) {
        return a.columnID == b.columnID && a.order == b.order;
    }
};

// What a table lets the user select: nothing, one row or any number, bound to the owner's
// row identifiers.
template <class ID>
class PelyxTableSelection {
public:
    static PelyxTableSelection none() { return PelyxTableSelection(std::monostate{}); }
    static PelyxTableSelection single(ui::Binding<std::optional<ID>> binding) {
        return PelyxTableSelection(std::move(binding));
    }
    static PelyxTableSelection multiple(ui::Binding<std::set<ID>> binding) {
        return PelyxTableSelection(std::move(binding));
    }

    const ui::Binding<std::optional<ID>>* singleBinding() const {
        return std::get_if<ui::Binding<std::optional<ID>>>(&value_);
    }
    const ui::Binding<std::set<ID>>* multipleBinding() const { return std::get_if<ui::Binding<std::set<ID>>>(&value_); }

private:
    using Value = std::variant<std::monostate, ui::Binding<std::optional<ID>>, ui::Binding<std::set<ID>>>;
    explicit PelyxTableSelection(Value value) : value_(std::move(value)) {}
    Value value_;
};

// Sorting, selection toggles and header rules of the table and the data grid.
namespace PelyxTableLogic {

// The rows in the sort's order, stably: rows that compare the same keep their input order
// in both directions. No sort, or a sort naming no column, keeps the input order.
template <class Row>
std::vector<Row> sorted(const std::vector<Row>& rows, const std::vector<PelyxTableColumn<Row>>& columns,
                        const std::optional<PelyxTableSort>& sort) {
    if (!sort) return rows;
    const auto column =
        std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return c.id == sort->columnID; });
    if (column == columns.end()) return rows;
    // Sorting positions and copying each row once, straight to its place, keeps large rows
    // cheap to sort.
    std::vector<std::size_t> order;
    if (column->rowOrder) {
        order = column->rowOrder(rows, sort->order);
    } else {
        order.resize(rows.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        const PelyxOrdering first =
            sort->order == PelyxSortOrder::forward ? PelyxOrdering::ascending : PelyxOrdering::descending;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return column->comparator(rows[a], rows[b]) == first; });
    }
    return gathered(rows, order);
}

template <class ID>
std::set<ID> toggled(const ID& id, std::set<ID> selection) {
    if (!selection.erase(id)) selection.insert(id);
    return selection;
}

template <class ID>
std::optional<ID> toggled(const ID& id, const std::optional<ID>& selection) {
    if (selection && *selection == id) return std::nullopt;
    return id;
}

// A click on a header: that column ascending, or the other order when it already sorts.
PelyxTableSort nextSort(const std::string& columnID, const std::optional<PelyxTableSort>& current);

// Column weights: the first column 1.5, the others 1; none for a count of 0 or less.
std::vector<double> weights(int count);

}  // namespace PelyxTableLogic
