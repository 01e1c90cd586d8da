/*
 * Checks how axis coordinates become positions in a plot, and how pointer positions become
 * coordinates again, on figures that can be worked out by hand. Each test makes a model through
 * chartModel, lays a geometry of a given size over it and compares the numbers; no view or host is
 * involved. The locale, calendar and time zone are fixed in that helper, so results do not depend
 * on the machine.
 */
#include "Platform/UI/Charts/ChartGeometry.h"

#include <gtest/gtest.h>

namespace {

using ui::ChartMark;
using ui::Plottable;

std::shared_ptr<const ui::ChartModel> chartModel(std::vector<ChartMark> marks) {
    return ui::ChartModel::make(std::move(marks), {}, fnd::Locale("en_US"), fnd::Calendar("gregorian", "UTC"));
}

// Category i is named by the letter i places after A and has the value 10 * (i + 1), so 4
// categories give A to D with 10 to 40. Names stay letters only up to 26. A kind other than bar
// gives line marks.
std::shared_ptr<const ui::ChartModel> categories(int count, ui::ChartMarkKind kind = ui::ChartMarkKind::line) {
    std::vector<ChartMark> marks;
    for (int i = 0; i < count; ++i) {
        Plottable x("x", std::string(1, char('A' + i))), y("y", double(10 * (i + 1)));
        marks.push_back(kind == ui::ChartMarkKind::bar ? ChartMark::bar(x, y) : ChartMark::line(x, y));
    }
    return chartModel(marks);
}

}  // namespace

TEST(ChartGeometryTests, CategoriesSitInTheMiddleOfEqualBands) {
    const auto m = categories(4);
    const ui::ChartGeometry g(*m, {400, 200});
    // 400 points shared by 4 categories. Category 3 has the band from 300 to 400 and so sits at
    // 350.
    EXPECT_DOUBLE_EQ(g.bandWidth(), 100);
    EXPECT_DOUBLE_EQ(g.xPosition(0), 50);
    EXPECT_DOUBLE_EQ(g.xPosition(3), 350);
    // Values 10 ... 40 on a 0 ... 40 domain.
    EXPECT_DOUBLE_EQ(g.yPosition(0), 200);
    // y grows downwards, so the largest value is at 0 and the base at the full height.
    EXPECT_DOUBLE_EQ(g.yPosition(40), 0);
}

TEST(ChartGeometryTests, BarsTakeTheirShareOfTheBandAndSplitItByPosition) {
    const auto single = categories(4, ui::ChartMarkKind::bar);
    const ui::ChartGeometry g(*single, {400, 200});
    // The mark for B, value 20, in the band from 100 to 200. At 20 of 40 it is half the plot's
    // height, so its top is at 100.
    const ui::Rect plain = g.barRect(single->resolved()[1]);
    EXPECT_DOUBLE_EQ(plain.size.width, 60);  // the default ratio, 0.6
    EXPECT_DOUBLE_EQ(plain.midX(), 150);
    EXPECT_DOUBLE_EQ(plain.maxY(), 200);
    EXPECT_DOUBLE_EQ(plain.origin.y, 100);

    const auto grouped = chartModel(
        {ChartMark::bar(Plottable("x", "A"), Plottable("y", 1.0)).positionBy(Plottable("s", "N")).withWidthRatio(0.8),
         ChartMark::bar(Plottable("x", "A"), Plottable("y", 2.0)).positionBy(Plottable("s", "S")).withWidthRatio(0.8)});
    // The one category has all 100 points. A ratio of 0.8 leaves 80, from 10 to 90, which the two
    // positions split into 40 each.
    const ui::ChartGeometry two(*grouped, {100, 100});
    const ui::Rect left = two.barRect(grouped->resolved()[0]), right = two.barRect(grouped->resolved()[1]);
    EXPECT_DOUBLE_EQ(left.origin.x, 10);
    EXPECT_DOUBLE_EQ(left.size.width, 40);
    EXPECT_DOUBLE_EQ(right.origin.x, 50);
}

TEST(ChartGeometryTests, TheSelectionTakesTheBandOrTheValueUnderThePointer) {
    const auto bands = categories(4);
    const ui::ChartGeometry g(*bands, {400, 200});
    struct Case {
        double position;
        double expected;
    };
    // 99 and 101 lie on either side of the border between the first two bands. -20 and 500 are
    // outside the plot and take the first and last category.
    for (const Case c : {Case{0, 0}, Case{99, 0}, Case{101, 1}, Case{399, 3}, Case{-20, 0}, Case{500, 3}})
        EXPECT_DOUBLE_EQ(g.selectionCoordinate(c.position), c.expected) << c.position;

    const auto numbers = chartModel({ChartMark::line(Plottable("x", 0.0), Plottable("y", 1.0)),
                                     ChartMark::line(Plottable("x", 10.0), Plottable("y", 2.0)),
                                     ChartMark::line(Plottable("x", 20.0), Plottable("y", 3.0))});
    const ui::ChartGeometry n(*numbers, {200, 100});
    // The domain of 0 to 20 over 200 points makes 10 points a unit, so position 50 is the value 5.
    EXPECT_DOUBLE_EQ(n.selectionCoordinate(50), 5);  // numbers are not snapped
    EXPECT_DOUBLE_EQ(n.selectionCoordinate(-5), 0);  // but stay within the domain
    // The nearest stop; half way takes the earlier one.
    EXPECT_EQ(n.nearestStop(40), 0);
    // 50 is the value 5, as far from stop 0 as from stop 10; 51 is 5.1 and so nearer to 10.
    EXPECT_EQ(n.nearestStop(50), 0);
    EXPECT_EQ(n.nearestStop(51), 10);
    EXPECT_EQ(n.nearestStop(500), 20);
}

TEST(ChartGeometryTests, CategoryLabelsThinOutWhenTheyDoNotFit) {
    const auto many = categories(20);
    EXPECT_EQ(ui::ChartGeometry(*many, {1000, 100}).xTicks(20).values.size(), 20u);
    // Each category now has 10 points instead of 50. Every fourth label stays, A, E, I, M and Q,
    // which makes 5 and puts E second.
    const ui::ChartAxisTicks thinned = ui::ChartGeometry(*many, {200, 100}).xTicks(20);
    ASSERT_EQ(thinned.values.size(), 5u);
    EXPECT_EQ(thinned.labels[1], "E");
}

TEST(ChartGeometryTests, ALoneValueSitsInTheMiddleAndBarsAtTheEndsStayInside) {
    const auto lone = chartModel({ChartMark::point(Plottable("x", 5.0), Plottable("y", 1.0))});
    // A single value has no span to scale by, so it can't be placed by its share of the domain.
    EXPECT_DOUBLE_EQ(ui::ChartGeometry(*lone, {100, 100}).xPosition(5), 50);

    const auto days = chartModel(
        {ChartMark::bar(Plottable("d", fnd::Date::fromTimeIntervalSinceReferenceDate(0)), Plottable("y", 1.0)),
         ChartMark::bar(Plottable("d", fnd::Date::fromTimeIntervalSinceReferenceDate(86400)), Plottable("y", 1.0))});
    const ui::ChartGeometry g(*days, {200, 100});
    // The two days are the ends of the data, where a bar centred on the very edge of the plot
    // would stick out by half its width.
    EXPECT_GE(g.barRect(days->resolved()[0]).origin.x, 0);
    EXPECT_LE(g.barRect(days->resolved()[1]).maxX(), 200);
}
