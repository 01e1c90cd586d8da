/*
 * Checks table sorting on plain rows, without a view, along with the small rules for toggling,
 * header taps and column weights. A column can order rows through its comparator or through its
 * faster rowOrder, and both must give the same result. The tests show this by sorting the same
 * rows twice, once with rowOrder set to nullptr, and comparing the row ids. Ids are unique within
 * each input, so two tied rows that swap places are noticed.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "DODivadData/PelyxTableModel.h"

namespace {

struct TableStation {
    std::string id;
    std::string name;
    double riders;
};

// Tests pick these columns by index, so the order matters: 0 sorts names as text, 1 sorts riders
// as numbers. The riders column shows an empty text for each row, so its order can come from the
// number alone.
const std::vector<PelyxTableColumn<TableStation>> tableStationColumns{
    PelyxTableColumn<TableStation>::text("Station", "name", [](const TableStation& s) { return s.name; }),
    PelyxTableColumn<TableStation>::sortingBy(
        "Riders", "riders", [](const TableStation& s) { return s.riders; }, [](const TableStation&) { return ""; }),
};

// Reduces rows to their ids, which keeps expected orders short and tells apart rows whose sorted
// values are equal.
std::vector<std::string> ids(const std::vector<TableStation>& rows) {
    std::vector<std::string> result;
    for (const TableStation& s : rows) result.push_back(s.id);
    return result;
}

}  // namespace

TEST(PelyxTableLogicTests, SortingIsStableInBothOrdersAndIgnoresUnknownColumns) {
    const std::vector<TableStation> rows{
        {"s1", "Line 10", 5}, {"s2", "line 2", 9}, {"s3", "Abbey", 5}, {"s4", "Zed", 1}};
    EXPECT_EQ(ids(PelyxTableLogic::sorted(rows, tableStationColumns, std::nullopt)),
              (std::vector<std::string>{"s1", "s2", "s3", "s4"}));
    // A sort that names no known column leaves the rows as they came, just as having no sort does.
    EXPECT_EQ(ids(PelyxTableLogic::sorted(rows, tableStationColumns, PelyxTableSort{"nope"})),
              (std::vector<std::string>{"s1", "s2", "s3", "s4"}));
    // Numbers inside names by value, letter case ignored.
    EXPECT_EQ(ids(PelyxTableLogic::sorted(rows, tableStationColumns, PelyxTableSort{"name"})),
              (std::vector<std::string>{"s3", "s2", "s1", "s4"}));
    // Riders are 5, 9, 5 and 1, so s4 comes first and s2 last, with the tied s1 and s3 in input
    // order between them.
    EXPECT_EQ(ids(PelyxTableLogic::sorted(rows, tableStationColumns, PelyxTableSort{"riders"})),
              (std::vector<std::string>{"s4", "s1", "s3", "s2"}));
    // Reverse is not the mirror image: the tie s1, s3 keeps its input order.
    EXPECT_EQ(
        ids(PelyxTableLogic::sorted(rows, tableStationColumns, PelyxTableSort{"riders", PelyxSortOrder::reverse})),
        (std::vector<std::string>{"s2", "s1", "s3", "s4"}));
}

// The process's locale for one test, as LANG would set it.
struct CurrentLocale {
    // The override holds for the whole process, so the object must outlive each sort that relies
    // on it. The destructor passes nullopt rather than an earlier identifier, so two of these must
    // not be nested.
    explicit CurrentLocale(const std::string& identifier) { fnd::Locale::overrideCurrent(identifier); }
    ~CurrentLocale() { fnd::Locale::overrideCurrent(std::nullopt); }
};

TEST(PelyxTableLogicTests, TextColumnsIgnoreLetterCaseUnderEveryLocale) {
    const std::vector<TableStation> rows{
        {"s1", "Beta", 0}, {"s2", "alpha", 0}, {"s3", "Line 10", 0}, {"s4", "line 2", 0}, {"s5", "ALPHA", 0}};
    for (const char* locale : {"C.UTF-8", "en_US.UTF-8"}) {
        // Lives for one pass of the loop, so the first locale is cleared before the second is set.
        const CurrentLocale current(locale);
        PelyxTableColumn<TableStation> throughComparator = tableStationColumns[0];
        // Without a rowOrder the sort has to go through the comparator, so the loop below covers
        // both routes.
        throughComparator.rowOrder = nullptr;
        for (const auto& columns : {std::vector{tableStationColumns[0]}, std::vector{throughComparator}}) {
            // "alpha" and "ALPHA" compare the same: they keep their input order both ways.
            EXPECT_EQ(ids(PelyxTableLogic::sorted(rows, columns, PelyxTableSort{"name"})),
                      (std::vector<std::string>{"s2", "s5", "s1", "s4", "s3"}))
                << locale;
            EXPECT_EQ(ids(PelyxTableLogic::sorted(rows, columns, PelyxTableSort{"name", PelyxSortOrder::reverse})),
                      (std::vector<std::string>{"s3", "s4", "s1", "s2", "s5"}))
                << locale;
        }
    }
}

// The column's fast row order sorts as its comparator does, both ways.
void expectRowOrderMatchesComparator(const std::vector<TableStation>& rows,
                                     const PelyxTableColumn<TableStation>& column) {
    // Works on a copy, so the caller's column keeps its rowOrder for the other half of the
    // comparison.
    PelyxTableColumn<TableStation> throughComparator = column;
    throughComparator.rowOrder = nullptr;
    for (const PelyxSortOrder order : {PelyxSortOrder::forward, PelyxSortOrder::reverse}) {
        // The sort must carry this column's own id: with an unknown id both sides would keep the
        // input order and agree without sorting anything.
        const PelyxTableSort sort{column.id, order};
        EXPECT_EQ(ids(PelyxTableLogic::sorted(rows, {column}, sort)),
                  ids(PelyxTableLogic::sorted(rows, {throughComparator}, sort)))
            << column.id << (order == PelyxSortOrder::forward ? " forward" : " reverse");
    }
}

TEST(PelyxTableLogicTests, SortingByPrecomputedKeysGivesTheComparatorsOrder) {
    // Case and accent variants, numbers inside, repeats, an empty text, a long one and
    // non-Latin scripts: the keyed sort must agree with the column's own comparator.
    const std::vector<std::string> names{"abc",
                                         "ABC",
                                         "Abc",
                                         "\u00e9cole",
                                         "ecole",
                                         "Ecole",
                                         "item 10",
                                         "item 2",
                                         "Item 2",
                                         "",
                                         "abc",
                                         std::string(80, 'z') + "a",
                                         std::string(80, 'z'),
                                         "\u0394\u03ad\u03bb\u03c4\u03b1",
                                         "\u5317\u4eac",
                                         "Zed",
                                         "\uff21bc",
                                         "item 02"};
    std::vector<TableStation> rows;
    // 7 shares no factor with the 18 names, so each run of 18 rows visits each entry once, in a
    // shuffled order: 0, 7, 14, 3 and so on. Three runs give 54 rows, so each entry appears at
    // least three times and ties are plentiful.
    for (std::size_t i = 0; i < names.size() * 3; ++i)
        rows.push_back({std::to_string(i), names[(i * 7) % names.size()], double(i % 4)});
    for (const PelyxTableColumn<TableStation>& column : tableStationColumns) {
        // Without a rowOrder both sorts would use the comparator and the check would pass while
        // proving nothing.
        ASSERT_TRUE(column.rowOrder) << column.id;
        expectRowOrderMatchesComparator(rows, column);
    }
}

TEST(PelyxTableLogicTests, SortingByNumberKeysGivesTheComparatorsOrder) {
    // Signs, both zeros, fractions, infinities, values far apart and many repeats, keyed as
    // doubles, floats, signed and unsigned integers: the counted sort must agree with the
    // comparator, ties in input order both ways.
    const std::vector<double> values{0.0,       -0.0, 1.0,    -1.0,  0.5,   -0.5,   1e300,        -1e300, INFINITY,
                                     -INFINITY, 3.25, 1e-300, 65536, 65537, -65536, 4294967296.0, -2.5,   42};
    std::vector<TableStation> rows;
    // Steps through the 18 values by 7 as above, 20 times over, for 360 rows. The added 0 to 4
    // makes near neighbours, such as 65536 + 1 beside 65537, while the repeats still leave many
    // ties.
    for (std::size_t i = 0; i < values.size() * 20; ++i)
        rows.push_back({std::to_string(i), "", values[(i * 7) % values.size()] + double(i % 3 == 0 ? 0 : i % 5)});
    const auto textOf = [](const TableStation&) { return std::string(); };
    // Converting a double that doesn't fit an integer type is undefined, so the integer keys are
    // clamped first: infinity becomes 1e9 for int and 1e18 for the unsigned key. The unsigned key
    // also takes the absolute value first, which makes opposite signs tie.
    const std::vector<PelyxTableColumn<TableStation>> columns{
        PelyxTableColumn<TableStation>::sortingBy(
            "Double", "double", [](const TableStation& s) { return s.riders; }, textOf),
        PelyxTableColumn<TableStation>::sortingBy(
            "Float", "float", [](const TableStation& s) { return float(s.riders); }, textOf),
        PelyxTableColumn<TableStation>::sortingBy(
            "Int", "int", [](const TableStation& s) { return int(std::clamp(s.riders, -1e9, 1e9)); }, textOf),
        PelyxTableColumn<TableStation>::sortingBy(
            "Unsigned", "unsigned",
            [](const TableStation& s) { return std::uint64_t(std::clamp(std::abs(s.riders), 0.0, 1e18)); }, textOf),
    };
    for (const PelyxTableColumn<TableStation>& column : columns) {
        expectRowOrderMatchesComparator(rows, column);
    }
}

TEST(PelyxTableLogicTests, TogglesHeaderRulesWeightsAndComparators) {
    // In a set, toggling adds a missing id and removes a present one. In an optional, the same id
    // clears the choice and another id replaces it.
    EXPECT_EQ(PelyxTableLogic::toggled(std::string("a"), std::set<std::string>{}), (std::set<std::string>{"a"}));
    EXPECT_EQ(PelyxTableLogic::toggled(std::string("a"), std::set<std::string>{"a"}), (std::set<std::string>{}));
    EXPECT_EQ(PelyxTableLogic::toggled(std::string("a"), std::optional<std::string>("a")), std::nullopt);
    EXPECT_EQ(PelyxTableLogic::toggled(std::string("b"), std::optional<std::string>("a")), "b");
    const PelyxTableSort first = PelyxTableLogic::nextSort("name", std::nullopt);
    EXPECT_EQ(first, (PelyxTableSort{"name", PelyxSortOrder::forward}));
    // Two more taps on the same header lead through the other order and back to forward. The
    // result is a sort, not an optional, so tapping can't return to the unsorted table.
    EXPECT_EQ(PelyxTableLogic::nextSort("name", PelyxTableLogic::nextSort("name", first)), first);
    // Another column starts forward again, whatever the order of the previous one.
    EXPECT_EQ(PelyxTableLogic::nextSort("riders", first), (PelyxTableSort{"riders", PelyxSortOrder::forward}));
    // The first column gets 1.5 and the others 1; zero columns must give an empty list, with no
    // first weight.
    EXPECT_EQ(PelyxTableLogic::weights(3), (std::vector<double>{1.5, 1, 1}));
    EXPECT_TRUE(PelyxTableLogic::weights(0).empty());
    const PelyxTableColumnComparator<TableStation> a{"name", PelyxSortOrder::reverse,
                                                     tableStationColumns[0].comparator};
    const PelyxTableColumnComparator<TableStation> b{"name", PelyxSortOrder::reverse,
                                                     tableStationColumns[1].comparator};
    // Equal although one compares names and the other riders: equality goes by column id and
    // order, not by the comparator held.
    EXPECT_EQ(a, b);
    // "A" comes before "B", and the reverse order turns that answer into descending.
    EXPECT_EQ(a.compare({"1", "A", 0}, {"2", "B", 0}), PelyxOrdering::descending);
}
