/*
 * Checks the logic behind the metric, table, grid and timeline views by calling it directly, with
 * no view hosted. Metric tests pin number formats, trend limits and sparkline scaling. Table tests
 * sort small row lists and compare the resulting ids, and they run the same column with and
 * without its row order to show that both ways of sorting agree. Timeline tests cover spoken
 * labels, tie order and grouping by calendar day. Locales and calendars are passed in wherever a
 * formatted result is compared, so the machine's settings do not decide the outcome.
 */
#include "DODivadData/PelyxGridLayout.h"
#include "DODivadData/PelyxMetricFormatter.h"
#include "DODivadData/PelyxTableModel.h"
#include "DODivadData/PelyxTimelineLogic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

const fnd::Locale englishFormats("en_US");

struct TableStation {
    std::string id;
    std::string name;
    double riders;
};

// The riders column shows empty text for every row, so a sort that went by the shown text would
// find nothing but ties. The tests share these columns and change copies of them.
const std::vector<PelyxTableColumn<TableStation>> tableStationColumns{
    PelyxTableColumn<TableStation>::text("Station", "name", [](const TableStation& s) { return s.name; }),
    PelyxTableColumn<TableStation>::sortingBy(
        "Riders", "riders", [](const TableStation& s) { return s.riders; }, [](const TableStation&) { return ""; }),
};

std::vector<std::string> ids(const std::vector<TableStation>& rows) {
    std::vector<std::string> result;
    for (const TableStation& s : rows) result.push_back(s.id);
    return result;
}

PelyxTimelineEvent event(std::string id, double seconds) {
    return {.id = std::move(id), .date = fnd::Date::fromTimeIntervalSinceReferenceDate(seconds), .title = "t"};
}

}  // namespace

TEST(PelyxMetricFormatterTests, ValuesAndChanges) {
    // Values that are not finite become an em dash, whatever digit range is asked for.
    EXPECT_EQ(PelyxMetricFormatter::value(NAN, {0, 2}, englishFormats), "\u2014");
    EXPECT_EQ(PelyxMetricFormatter::value(-INFINITY, {3, 4}, englishFormats), "\u2014");
    // The pair gives the least and the most fraction digits. 1234.5 lies halfway between 1234 and
    // 1235 and goes to the even one.
    EXPECT_EQ(PelyxMetricFormatter::value(1234.5, {0, 0}, englishFormats), "1,234");
    EXPECT_EQ(PelyxMetricFormatter::value(1234.5, {0, 2}, englishFormats), "1,234.5");
    // A negative minimum acts like zero: no digits are forced, and the one allowed digit shows the
    // 5.
    EXPECT_EQ(PelyxMetricFormatter::value(1234.5, {-3, 1}, englishFormats), "1,234.5");
    // When the minimum exceeds the maximum, the minimum wins, so 1.5 is padded to two digits.
    EXPECT_EQ(PelyxMetricFormatter::value(1.5, {2, 1}, englishFormats), "1.50");
    EXPECT_EQ(PelyxMetricFormatter::change(0.082, englishFormats), "8.2%");
    // The sign is dropped from the text; the direction is told by the trend.
    EXPECT_EQ(PelyxMetricFormatter::change(-0.11, englishFormats), PelyxMetricFormatter::change(0.11, englishFormats));
    EXPECT_EQ(PelyxMetricFormatter::change(0.123, fnd::Locale("fr_FR")), "12,3\u00A0%");
    // Unlike a value, a change that is not a number gives no text at all, not a dash.
    EXPECT_EQ(PelyxMetricFormatter::change(NAN, englishFormats), std::nullopt);
}

TEST(PelyxMetricFormatterTests, TrendsToneAndColour) {
    // 0.0005 still counts as flat and 0.00051 as up, so the limit of 0.05 percent belongs to the
    // flat side.
    EXPECT_EQ(PelyxMetricFormatter::trend(0.0005), PelyxTrend::flat);
    EXPECT_EQ(PelyxMetricFormatter::trend(0.00051), PelyxTrend::up);
    EXPECT_EQ(PelyxMetricFormatter::trend(-0.0006), PelyxTrend::down);
    // The direction alone does not decide the tone: the same fall is a success where lower is
    // better and critical where higher is better.
    EXPECT_EQ(PelyxMetricFormatter::badgeTone(PelyxTrend::down, PelyxMetricTone::negativeIsGood),
              PelyxBadgeTone::success);
    EXPECT_EQ(PelyxMetricFormatter::badgeTone(PelyxTrend::down, PelyxMetricTone::positiveIsGood),
              PelyxBadgeTone::critical);
    EXPECT_EQ(PelyxMetricFormatter::colorRole(PelyxTrend::up, PelyxMetricTone::neutral),
              PelyxColorToken::textSecondary);
    EXPECT_EQ(PelyxMetricFormatter::colorRole(PelyxTrend::flat, PelyxMetricTone::positiveIsGood),
              PelyxColorToken::textSecondary);
    EXPECT_EQ(PelyxMetricFormatter::colorRole(PelyxTrend::up, PelyxMetricTone::negativeIsGood),
              PelyxColorToken::destructive);
}

TEST(PelyxMetricFormatterTests, SparklinePointsAndSpokenChange) {
    // NaN is left out before the points are spaced. The remaining 3 and 5 take x 0 and 1, and
    // scaling by their range of 2 puts them at y 0 and 1.
    const auto two = PelyxMetricFormatter::sparklinePoints({3, NAN, 5});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], (ui::Point{0, 0}));
    EXPECT_EQ(two[1], (ui::Point{1, 1}));
    // Equal values have a range of zero, which cannot be divided by, so the line runs at half
    // height.
    const auto level = PelyxMetricFormatter::sparklinePoints({7, 7, 7});
    ASSERT_EQ(level.size(), 3u);
    EXPECT_EQ(level[1], (ui::Point{0.5, 0.5}));
    EXPECT_TRUE(PelyxMetricFormatter::sparklinePoints({4}).empty());
    EXPECT_EQ(PelyxMetricFormatter::accessibilityDescription(0.082, "vs last week", englishFormats),
              "Up 8.2%, vs last week");
    // A flat trend drops the percentage, and an empty period adds no comma.
    EXPECT_EQ(PelyxMetricFormatter::accessibilityDescription(0.0003, "", englishFormats), "Steady");
    // The last argument picks the language of the words, while the locale still formats the
    // number: French would put a no-break space before the percent sign.
    EXPECT_EQ(PelyxMetricFormatter::accessibilityDescription(-0.2, std::nullopt, englishFormats, "fr"),
              "En baisse 20%");
}

TEST(PelyxTableLogicTests, SortingIsStableInBothOrdersAndIgnoresUnknownColumns) {
    // The tie at 5 is between s1 and s3, with s2 standing between them, so keeping their order
    // takes more than leaving neighbours alone.
    const std::vector<TableStation> rows{
        {"s1", "Line 10", 5}, {"s2", "line 2", 9}, {"s3", "Abbey", 5}, {"s4", "Zed", 1}};
    EXPECT_EQ(ids(PelyxTableLogic::sorted(rows, tableStationColumns, std::nullopt)),
              (std::vector<std::string>{"s1", "s2", "s3", "s4"}));
    EXPECT_EQ(ids(PelyxTableLogic::sorted(rows, tableStationColumns, PelyxTableSort{"nope"})),
              (std::vector<std::string>{"s1", "s2", "s3", "s4"}));
    // Numbers inside names by value, letter case ignored.
    EXPECT_EQ(ids(PelyxTableLogic::sorted(rows, tableStationColumns, PelyxTableSort{"name"})),
              (std::vector<std::string>{"s3", "s2", "s1", "s4"}));
    EXPECT_EQ(ids(PelyxTableLogic::sorted(rows, tableStationColumns, PelyxTableSort{"riders"})),
              (std::vector<std::string>{"s4", "s1", "s3", "s2"}));
    // Reverse is not the mirror image: the tie s1, s3 keeps its input order.
    EXPECT_EQ(
        ids(PelyxTableLogic::sorted(rows, tableStationColumns, PelyxTableSort{"riders", PelyxSortOrder::reverse})),
        (std::vector<std::string>{"s2", "s1", "s3", "s4"}));
}

// The process's locale for one test, as LANG would set it.
struct CurrentLocale {
    // Holds the override for the lifetime of the object, so it is cleared however the scope ends.
    // The destructor clears it instead of putting back an earlier one, so these objects must not
    // be nested.
    explicit CurrentLocale(const std::string& identifier) { fnd::Locale::overrideCurrent(identifier); }
    ~CurrentLocale() { fnd::Locale::overrideCurrent(std::nullopt); }
};

TEST(PelyxTableLogicTests, TextColumnsIgnoreLetterCaseUnderEveryLocale) {
    const std::vector<TableStation> rows{
        {"s1", "Beta", 0}, {"s2", "alpha", 0}, {"s3", "Line 10", 0}, {"s4", "line 2", 0}, {"s5", "ALPHA", 0}};
    for (const char* locale : {"C.UTF-8", "en_US.UTF-8"}) {
        const CurrentLocale current(locale);
        // Clearing the row order on a copy makes the sort use the comparator, so the loop below
        // covers both ways.
        PelyxTableColumn<TableStation> throughComparator = tableStationColumns[0];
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
    PelyxTableColumn<TableStation> throughComparator = column;
    throughComparator.rowOrder = nullptr;
    for (const PelyxSortOrder order : {PelyxSortOrder::forward, PelyxSortOrder::reverse}) {
        // The id comes from the column itself; one that did not match would leave both results in
        // input order, and they would agree without any sorting.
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
    // Three rounds over the 18 names make 54 rows. The step of 7 shares no factor with 18, so each
    // round takes every name once in a mixed order, and every name appears at least three times to
    // create ties.
    for (std::size_t i = 0; i < names.size() * 3; ++i)
        rows.push_back({std::to_string(i), names[(i * 7) % names.size()], double(i % 4)});
    for (const PelyxTableColumn<TableStation>& column : tableStationColumns) {
        // Without a row order both sides of the comparison would use the comparator and agree by
        // themselves, so the test stops here.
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
    // The step of 7 shares no factor with the 18 values, so each is used 20 times in 360 rows.
    // Rows whose index is not a multiple of 3 get 0 to 4 added, which makes new neighbours and
    // leaves many ties.
    for (std::size_t i = 0; i < values.size() * 20; ++i)
        rows.push_back({std::to_string(i), "", values[(i * 7) % values.size()] + double(i % 3 == 0 ? 0 : i % 5)});
    const auto textOf = [](const TableStation&) { return std::string(); };
    // Converting a double that does not fit an integer type is undefined in C++, so the values are
    // clamped first: infinity becomes 1e9 for int and 1e18 for the 64-bit type. The unsigned key
    // also takes the absolute value, since a negative one would not fit.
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
    EXPECT_EQ(PelyxTableLogic::toggled(std::string("a"), std::set<std::string>{}), (std::set<std::string>{"a"}));
    EXPECT_EQ(PelyxTableLogic::toggled(std::string("a"), std::set<std::string>{"a"}), (std::set<std::string>{}));
    // With a single selection, toggling the selected id clears it and toggling another replaces
    // it.
    EXPECT_EQ(PelyxTableLogic::toggled(std::string("a"), std::optional<std::string>("a")), std::nullopt);
    EXPECT_EQ(PelyxTableLogic::toggled(std::string("b"), std::optional<std::string>("a")), "b");
    const PelyxTableSort first = PelyxTableLogic::nextSort("name", std::nullopt);
    EXPECT_EQ(first, (PelyxTableSort{"name", PelyxSortOrder::forward}));
    // The same column flips on each call, forward to reverse and back, so two calls return to the
    // start. A different column begins forward again.
    EXPECT_EQ(PelyxTableLogic::nextSort("name", PelyxTableLogic::nextSort("name", first)), first);
    EXPECT_EQ(PelyxTableLogic::nextSort("riders", first), (PelyxTableSort{"riders", PelyxSortOrder::forward}));
    EXPECT_EQ(PelyxTableLogic::weights(3), (std::vector<double>{1.5, 1, 1}));
    EXPECT_TRUE(PelyxTableLogic::weights(0).empty());
    // The two share an id and an order but hold different comparators. They must still be equal,
    // so equality goes by id and order.
    const PelyxTableColumnComparator<TableStation> a{"name", PelyxSortOrder::reverse,
                                                     tableStationColumns[0].comparator};
    const PelyxTableColumnComparator<TableStation> b{"name", PelyxSortOrder::reverse,
                                                     tableStationColumns[1].comparator};
    EXPECT_EQ(a, b);
    // "A" comes before "B", and the reverse order turns that into descending: compare applies the
    // order itself, so a caller must not flip the result again.
    EXPECT_EQ(a.compare({"1", "A", 0}, {"2", "B", 0}), PelyxOrdering::descending);
}

TEST(PelyxGridLayoutTests, ItemsAndTrackCounts) {
    EXPECT_EQ(PelyxGridLayout::fixed(0).gridItems(8).size(), 1u);
    const auto three = PelyxGridLayout::fixed(3).gridItems(8);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].minimum, 10);
    // A minimum below 1 is raised to 1, and with no maximum given the item may grow without limit.
    const auto tiny = PelyxGridLayout::adaptive(0.5).gridItems(8).front();
    EXPECT_EQ(tiny.minimum, 1);
    EXPECT_EQ(tiny.maximum, ui::infinity);
    // A maximum below the minimum is raised to it, from 50 to 100.
    EXPECT_EQ(PelyxGridLayout::adaptive(100, 50).gridItems(8).front().maximum, 100);
    EXPECT_EQ(PelyxGridLayout::adaptive(140).columnCount(400, 12), 2);
    // A width too small for one item still gives one column, and so does an infinite width.
    EXPECT_EQ(PelyxGridLayout::adaptive(140).columnCount(100, 12), 1);
    EXPECT_EQ(PelyxGridLayout::adaptive(140).columnCount(INFINITY, 12), 1);
    EXPECT_EQ(PelyxGridLayout::fixed(-2).columnCount(400, 12), 1);
    // The quotient is far beyond the range of int, so the count stops at its largest value.
    EXPECT_EQ(PelyxGridLayout::adaptive(1).columnCount(1e300, 0), std::numeric_limits<int>::max());
}

TEST(PelyxTimelineLogicTests, RowsSpeakTheirPartsWithoutEmptyOnes) {
    struct Case {
        const char* time;
        const char* title;
        // No detail and an empty detail are separate cases here, but both leave the part out.
        std::optional<std::string> detail;
        const char* spoken;
    };
    // Each part can be missing by itself. A gap in the middle must leave one separator, as in
    // "3:04 PM, At the door", and no parts at all give an empty label.
    for (const Case& c :
         {Case{"3:04 PM", "Shipped", "At the door", "3:04 PM, Shipped, At the door"},
          Case{"3:04 PM", "Shipped", std::nullopt, "3:04 PM, Shipped"},
          Case{"3:04 PM", "Shipped", "", "3:04 PM, Shipped"}, Case{"3:04 PM", "", std::nullopt, "3:04 PM"},
          Case{"3:04 PM", "", "At the door", "3:04 PM, At the door"}, Case{"", "", "At the door", "At the door"},
          Case{"", "", std::nullopt, ""}})
        EXPECT_EQ(PelyxTimelineLogic::spokenLabel(c.time, c.title, c.detail), c.spoken)
            << c.time << "|" << c.title << "|" << c.detail.value_or("(none)");
}

TEST(PelyxTimelineLogicTests, SortingKeepsTiesAndGroupingFollowsTheTimeZone) {
    // The ids are out of alphabetical order, so breaking ties by id would show. Ties keep the
    // order B, A, C in descending order too.
    const std::vector<PelyxTimelineEvent> same{event("B", 0), event("A", 0), event("C", 0)};
    for (PelyxTimelineOrder order : allCases<PelyxTimelineOrder>) {
        const auto sorted = PelyxTimelineLogic::sorted(same, order);
        EXPECT_EQ(sorted[0].id + sorted[1].id + sorted[2].id, "BAC");
    }
    // 23:30 and 00:30 UTC: two days in UTC, one in New York (18:30 and 19:30).
    const std::vector<PelyxTimelineEvent> night{event("late", 86400 - 1800), event("early", 86400 + 1800)};
    EXPECT_EQ(PelyxTimelineLogic::days(night, PelyxTimelineOrder::ascending, fnd::Calendar("gregorian", "UTC")).size(),
              2u);
    EXPECT_EQ(
        PelyxTimelineLogic::days(night, PelyxTimelineOrder::ascending, fnd::Calendar("gregorian", "America/New_York"))
            .size(),
        1u);
    const auto descending =
        PelyxTimelineLogic::days(night, PelyxTimelineOrder::descending, fnd::Calendar("gregorian", "UTC"));
    // The ids refer to the time of day: "early" is 00:30 on the second day and so the later
    // instant, which descending order puts first.
    EXPECT_EQ(descending.front().events.front().id, "early");
    EXPECT_TRUE(PelyxTimelineLogic::days({}, PelyxTimelineOrder::ascending, fnd::Calendar()).empty());
    const fnd::Calendar utc("gregorian", "UTC");
    EXPECT_EQ(PelyxTimelineLogic::dayTitle(fnd::Date(), utc, englishFormats), "Monday, January 1, 2001");
    // 15 * 3600 + 240 seconds is 15:04 in UTC.
    EXPECT_EQ(PelyxTimelineLogic::timeText(fnd::Date::fromTimeIntervalSinceReferenceDate(15 * 3600 + 240), utc,
                                           englishFormats),
              "3:04\u202FPM");
}
