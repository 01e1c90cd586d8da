/*
 * Checks the chart's calculations on plain points, without hosting a view. The cases go from a
 * point's identity and the filtering of values, through series, readout and nearest x, to the
 * summaries and the sentences made from them. The expected values pin the rules for ties, for
 * values that are not finite and for points without a series, on which the chart's display and its
 * spoken text both rest.
 */
#include "DODivadData/PelyxChartLogic.h"

#include <cmath>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DataTestSupport.h"

namespace {

using data_test::english;

PelyxChartPoint point(std::string label, double value, std::optional<std::string> series = std::nullopt) {
    return PelyxChartPoint::labelled(std::move(label), value, std::move(series));
}

// Days are counted from the platform's reference date, the start of 2001 in UTC, so day(1) lies
// 86400 seconds after it.
PelyxChartPoint day(double days, double value) {
    return PelyxChartPoint::dated(fnd::Date::fromTimeIntervalSinceReferenceDate(days * 86400), value);
}

}  // namespace

TEST(PelyxChartLogicTests, PointsKnowTheirDefaultIdsAndLabels) {
    // A default id joins the series, a letter for the kind of x, and the x itself. Without a
    // series the part before the bar stays empty, and a given id replaces the whole.
    EXPECT_EQ(point("Jan", 1, "North").id, "North|c:Jan");
    EXPECT_EQ(point("Jan", 1).id, "|c:Jan");
    EXPECT_EQ(day(1, 1).id, "|d:86400");
    EXPECT_EQ(PelyxChartPoint::labelled("Jan", 1, std::nullopt, "mine").id, "mine");
    EXPECT_EQ(day(0, 1).x.label(english, "UTC"), "Jan 1, 2001");
    // The kinds stay distinct: a category never equals a date, even when its text matches the
    // date's label.
    EXPECT_FALSE(PelyxChartX::category("Jan 1, 2001") == day(0, 1).x);
}

TEST(PelyxChartLogicTests, SanitizingSeriesAndDatesMode) {
    // NaN and infinity are dropped and the remaining points keep their order.
    const auto kept = PelyxChartLogic::sanitized({point("a", 1), point("b", NAN), point("c", INFINITY), point("d", 2)});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].value, 2);
    EXPECT_FALSE(PelyxChartLogic::usesDates({}));
    // A time axis needs at least one point and a date on each of them.
    EXPECT_FALSE(PelyxChartLogic::usesDates({day(0, 1), point("a", 1)}));
    EXPECT_TRUE(PelyxChartLogic::usesDates({day(0, 1), day(1, 1)}));
    // Names come in order of first appearance, once each; the point without a series adds none.
    EXPECT_EQ(PelyxChartLogic::seriesNames({point("a", 1, "A"), point("a", 1), point("a", 1, "B"), point("b", 1, "A")}),
              (std::vector<std::string>{"A", "B"}));
}

TEST(PelyxChartLogicTests, ReadoutFallsBackToTheLastXAndKeepsOnePointPerSeries) {
    const std::vector<PelyxChartPoint> points{point("Jan", 1, "N"), point("Feb", 2, "N"), point("Feb", 3, "S"),
                                              point("Feb", 4, "N")};
    const auto last = PelyxChartLogic::readout(points, std::nullopt);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->x, PelyxChartX::category("Feb"));
    ASSERT_EQ(last->values.size(), 2u);
    // N has two points at Feb, 2 and 4, and the first in the list is kept.
    EXPECT_EQ(last->values[0].value, 2);
    EXPECT_EQ(last->values[1].value, 3);
    // An x that no point has is treated like no selection, so the readout falls back to the last
    // x.
    EXPECT_EQ(PelyxChartLogic::readout(points, PelyxChartX::category("Dec"))->x, PelyxChartX::category("Feb"));
    EXPECT_EQ(PelyxChartLogic::readout(points, PelyxChartX::category("Jan"))->values.size(), 1u);
    EXPECT_EQ(PelyxChartLogic::readout({point("a", NAN)}, std::nullopt), std::nullopt);
}

TEST(PelyxChartLogicTests, NearestXPrefersTheEarlierPointOnATie) {
    const std::vector<PelyxChartPoint> points{day(2, 1), day(0, 1), point("x", 1)};
    // Days 2 and 0 are both one day from day 1. Day 2 wins because it comes first in the list,
    // although it is later in time.
    EXPECT_EQ(PelyxChartLogic::nearestX(fnd::Date::fromTimeIntervalSinceReferenceDate(86400), points), day(2, 1).x);
    // Categories have no place in time, so there is no nearest x among them.
    EXPECT_EQ(PelyxChartLogic::nearestX(fnd::Date(), {point("x", 1)}), std::nullopt);
}

TEST(PelyxChartLogicTests, SummariesGroupBySeriesAndJudgeTheTrendOnTheSeriesScale) {
    // Each value gets its index as its label, so no two points share an x.
    const auto trend = [](std::vector<double> values) {
        std::vector<PelyxChartPoint> points;
        for (double v : values) points.push_back(point(std::to_string(points.size()), v));
        return PelyxChartLogic::summaries(points).front().trend;
    };
    // The first and last values decide: 10 to 10 is flat whatever lies between. A step of 0.5 at
    // 100 is still flat while a step of 2 is not, and all zeros or a single value are flat as
    // well.
    EXPECT_EQ(trend({10, 20, 10}), PelyxTrend::flat);
    EXPECT_EQ(trend({100, 100.5}), PelyxTrend::flat);
    EXPECT_EQ(trend({100, 102}), PelyxTrend::up);
    EXPECT_EQ(trend({0, 0, 0}), PelyxTrend::flat);
    EXPECT_EQ(trend({7}), PelyxTrend::flat);

    const auto summaries =
        PelyxChartLogic::summaries({point("a", 5, "A"), point("b", 1), point("c", 3, "A"), point("d", 5, "A")});
    // The points of A are not adjacent, yet form one group. Its maximum of 5 occurs at a and d.
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_EQ(summaries[0].series, "A");
    EXPECT_EQ(summaries[0].count, 3);
    EXPECT_EQ(summaries[0].maximum.x, PelyxChartX::category("a"));  // earliest on ties
    EXPECT_EQ(summaries[0].minimum.value, 3);
    EXPECT_EQ(summaries[1].series, std::nullopt);

    // Values that cannot be plotted are not counted, nor taken as an end or an extreme.
    const auto kept = PelyxChartLogic::summaries(
        {point("a", NAN, "A"), point("b", 4, "A"), point("c", INFINITY, "A"), point("d", 2, "A"), point("e", NAN)});
    // The unnamed series has only a NaN, so it gets no summary at all. Series A is left with 4 at
    // b and 2 at d, hence the falling trend.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].count, 2);
    EXPECT_EQ(kept[0].first.x, PelyxChartX::category("b"));
    EXPECT_EQ(kept[0].last.x, PelyxChartX::category("d"));
    EXPECT_EQ(kept[0].maximum.value, 4);
    EXPECT_EQ(kept[0].trend, PelyxTrend::down);
}

TEST(PelyxChartLogicTests, ValueTextsAndSummarySentences) {
    // A no-break space keeps the number and its unit on one line.
    EXPECT_EQ(PelyxChartLogic::formattedValue(2, "MWh", english), "2\u00A0MWh");
    EXPECT_EQ(PelyxChartLogic::formattedValue(2, "", english), "2");
    EXPECT_EQ(PelyxChartLogic::formattedValue(1.2345, std::nullopt, english), "1.23");
    // French groups thousands with a narrow no-break space, so a plain space would not match here.
    EXPECT_EQ(PelyxChartLogic::formattedValue(48200, std::nullopt, fnd::Locale("fr_FR")), "48\u202F200");

    const std::vector<PelyxChartPoint> points{point("Jan", 42, "North"), point("Jun", 70, "North"), point("Jan", 1)};
    const std::string sentence = PelyxChartLogic::accessibilitySummary(points, "MWh", english, "UTC");
    // One sentence group per series, joined by a space; the points without a series go without the
    // name in front.
    EXPECT_EQ(sentence,
              "North: 2 points from Jan to Jun, ranging from 42\u00A0MWh to 70\u00A0MWh. Trend: Up. "
              "1 points from Jan to Jan, ranging from 1\u00A0MWh to 1\u00A0MWh. Trend: Steady.");
    // Locale and language are separate arguments: the first formats the values, the second picks
    // the words of the sentence.
    const std::string french = PelyxChartLogic::summaryText(PelyxChartLogic::summaries(points).front(), std::nullopt,
                                                            fnd::Locale("fr_FR"), "UTC", "fr");
    EXPECT_EQ(french, "North: 2 points de Jan à Jun, compris entre 42 et 70. Tendance\u00A0: En hausse.");
    EXPECT_EQ(PelyxChartLogic::accessibilitySummary({}, std::nullopt, english, "UTC"), "");
}
