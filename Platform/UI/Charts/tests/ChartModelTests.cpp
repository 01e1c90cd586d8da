/*
 * Builds chart models from short lists of marks and checks what each model derives from them: axis
 * kind, categories, stacked extents, series colours, legend, value domain and drawing order. The
 * marks go in through `model`, and the tests then read the finished model only through its
 * accessors. Expected numbers are small enough to work out by hand.
 */
#include "Platform/UI/Charts/ChartModel.h"

#include <gtest/gtest.h>

namespace {

using ui::ChartMark;
using ui::Plottable;

// Locale and time zone are fixed here, so text made from dates is the same on every machine.
std::shared_ptr<const ui::ChartModel> model(std::vector<ChartMark> marks, ui::ChartOptions options = {}) {
    return ui::ChartModel::make(std::move(marks), options, fnd::Locale("en_US"), fnd::Calendar("gregorian", "UTC"));
}

// With an empty `series` the mark gets no foreground style at all, which is the case the legend
// check needs.
ChartMark bar(std::string x, double y, std::string series = {}) {
    ChartMark mark = ChartMark::bar(Plottable("Month", x), Plottable("Value", y));
    return series.empty() ? mark : mark.foregroundStyleBy(Plottable("Series", series));
}

}  // namespace

TEST(ChartModelTests, TheXAxisKindFollowsTheValues) {
    EXPECT_EQ(model({ChartMark::line(Plottable("x", 1.0), Plottable("y", 2.0))})->xKind(), ui::ChartAxisKind::numeric);
    EXPECT_EQ(model({ChartMark::line(Plottable("x", fnd::Date()), Plottable("y", 2.0))})->xKind(),
              ui::ChartAxisKind::date);
    // A list mixing instants and categories is plotted as categories, in the order first met.
    const auto mixed = model({ChartMark::line(Plottable("x", "B"), Plottable("y", 1.0)),
                              ChartMark::line(Plottable("x", fnd::Date()), Plottable("y", 2.0)),
                              ChartMark::line(Plottable("x", "B"), Plottable("y", 3.0))});
    EXPECT_EQ(mixed->xKind(), ui::ChartAxisKind::category);
    // Three marks give two categories, since the second "B" joins the first.
    ASSERT_EQ(mixed->categories().size(), 2u);
    EXPECT_EQ(mixed->categories()[0], "B");
    // A default `fnd::Date` is the reference date, so as a category it reads as the first day of
    // 2001 in UTC.
    EXPECT_EQ(mixed->categories()[1], "Jan 1, 2001");
}

TEST(ChartModelTests, NonFiniteValuesAreLeftOut) {
    const auto m = model({bar("A", 1), bar("B", NAN), bar("C", INFINITY), bar("D", 2)});
    ASSERT_EQ(m->resolved().size(), 2u);
    // Position 1 among the resolved marks is not position 1 in the input. `source` leads back to
    // the run and index the mark came from, here "D", the fourth bar.
    const ui::ChartMarkSource second = m->source(m->resolved()[1]);
    EXPECT_EQ(second.run->x(second.index), ui::PlotValue(std::string("D")));
}

TEST(ChartModelTests, BarsStackPerXAndPositionGroupsSplitThem) {
    // At "A", 3 covers 0 to 3 and 2 goes on from 3 to 5, while "B" starts a stack of its own.
    const auto stacked = model({bar("A", 3, "N"), bar("A", 2, "S"), bar("A", -1, "T"), bar("B", 4, "N")});
    const auto& r = stacked->resolved();
    EXPECT_DOUBLE_EQ(r[0].y0, 0);
    EXPECT_DOUBLE_EQ(r[0].y1, 3);
    EXPECT_DOUBLE_EQ(r[1].y0, 3);
    EXPECT_DOUBLE_EQ(r[1].y1, 5);
    EXPECT_DOUBLE_EQ(r[2].y0, 0);  // negatives stack downwards on their own
    EXPECT_DOUBLE_EQ(r[2].y1, -1);
    EXPECT_DOUBLE_EQ(r[3].y1, 4);

    const auto grouped = model(
        {bar("A", 3, "N").positionBy(Plottable("Series", "N")), bar("A", 2, "S").positionBy(Plottable("Series", "S"))});
    // In a position group of its own the second bar starts from 0 again, not from the 3 below it.
    EXPECT_DOUBLE_EQ(grouped->resolved()[1].y0, 0);
    EXPECT_EQ(grouped->resolved()[1].group, 1);
    EXPECT_EQ(grouped->resolved()[1].groupCount, 2);

    const auto normalized =
        model({ChartMark::bar(Plottable("x", "A"), Plottable("y", 1.0), ui::MarkStacking::normalized),
               ChartMark::bar(Plottable("x", "A"), Plottable("y", 3.0), ui::MarkStacking::normalized)});
    // The total at "A" is 1 + 3 = 4, so the first bar ends at 1/4 and the second at 4/4.
    EXPECT_DOUBLE_EQ(normalized->resolved()[0].y1, 0.25);
    EXPECT_DOUBLE_EQ(normalized->resolved()[1].y1, 1.0);
}

TEST(ChartModelTests, SeriesTakeTheScaleColoursThenThePalette) {
    ui::ChartOptions options;
    options.foregroundScale = ui::ChartForegroundScale{{"A", "B", "C"}, {ui::Color::red, ui::Color::green}};
    const auto m = model({bar("x", 1, "C"), bar("x", 1, "Z"), bar("x", 1, "A")}, options);
    // The three names of the domain come first, even "B", which has no mark; "Z" is added behind
    // them.
    ASSERT_EQ(m->series().size(), 4u);
    EXPECT_EQ(m->series()[0].color, ui::Color::red);
    EXPECT_EQ(m->series()[2].color, ui::Color::red);  // beyond the range, the range cycles
    EXPECT_EQ(m->series()[3].name, "Z");              // not in the domain: the palette's next
    EXPECT_EQ(m->series()[3].color, ui::chartPalette()[0]);
    EXPECT_TRUE(m->showsLegend());
    EXPECT_FALSE(model({bar("x", 1)})->showsLegend());
}

TEST(ChartModelTests, TheValueDomainIncludesZeroUnlessTheDataSitFarFromIt) {
    const auto line = [](std::vector<double> values) {
        std::vector<ChartMark> marks;
        // `marks.size()` is read before the mark is added, so the x values run 0, 1, 2 and so on.
        for (double v : values)
            marks.push_back(ChartMark::line(Plottable("x", double(marks.size())), Plottable("y", v)));
        return model(marks);
    };
    EXPECT_DOUBLE_EQ(line({42, 70})->yTicks().lower, 0);
    // A span of 10 is small against a distance of 1000 from zero, so zero is left out; 42 to 70
    // above keeps it.
    EXPECT_DOUBLE_EQ(line({1000, 1010})->yTicks().lower, 1000);
    EXPECT_DOUBLE_EQ(line({-50, -10})->yTicks().upper, 0);
    // Bars always stand on zero.
    EXPECT_DOUBLE_EQ(model({bar("A", 1000), bar("B", 1010)})->yTicks().lower, 0);
}

TEST(ChartModelTests, LinesOfOneSeriesAreDrawnTogetherInTheOrderFirstMet) {
    const auto m =
        model({ChartMark::line(Plottable("x", "a"), Plottable("y", 1.0)).foregroundStyleBy(Plottable("s", "N")),
               ChartMark::line(Plottable("x", "a"), Plottable("y", 2.0)).foregroundStyleBy(Plottable("s", "S")),
               ChartMark::line(Plottable("x", "b"), Plottable("y", 3.0)).foregroundStyleBy(Plottable("s", "N")),
               ChartMark::ruleX(Plottable("x", "b"))});
    // The two "N" marks join although an "S" mark lies between them, and the rule is a drawable of
    // its own: four marks, three drawables.
    ASSERT_EQ(m->drawables().size(), 3u);
    EXPECT_EQ(m->drawables()[0].marks, (std::vector<std::uint32_t>{0, 2}));
    EXPECT_EQ(m->drawables()[1].marks, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(m->drawables()[2].kind, ui::ChartMarkKind::ruleX);
    // Categories sit at their index, "a" at 0 and "b" at 1, and each stop is listed once however
    // many marks share it.
    EXPECT_EQ(m->xStops(), (std::vector<double>{0, 1}));
}
