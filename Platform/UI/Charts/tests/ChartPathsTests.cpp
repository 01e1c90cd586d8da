#include "Platform/UI/Charts/internal/ChartPaths.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Platform/UI/Charts/Chart.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Testing/TestHost.h"

namespace {

using ui::Point;
using ui::charts_internal::denseAreaBand;
using ui::charts_internal::denseLineBand;
using ui::charts_internal::symbolsHaveRoom;
using ui::charts_internal::thinnedToColumns;

std::vector<Point> vertices(const ui::Path& path) {
    std::vector<Point> points;
    for (const auto& element : path.elements())
        if (element.kind == ui::Path::Element::Kind::move || element.kind == ui::Path::Element::Kind::line)
            points.push_back(element.points[0]);
    return points;
}

// A saw tooth of `perColumn` points in each of `columns` columns one point wide.
std::vector<Point> saw(int columns, int perColumn) {
    std::vector<Point> points;
    for (int i = 0; i < columns * perColumn; ++i)
        points.push_back({double(i) / perColumn, double(i % 5) + (i / perColumn) * 10.0});
    return points;
}

}  // namespace

TEST(ChartPathsTests, ThinningKeepsTheEndsAndExtremesOfEachColumnInOrder) {
    const std::vector<Point> points{{0.1, 5}, {0.2, 9}, {0.3, 1}, {0.4, 4}, {1.2, 3}, {1.5, 3}, {2.5, 7}};
    EXPECT_EQ(thinnedToColumns(points, 1),
              (std::vector<Point>{{0.1, 5}, {0.2, 9}, {0.3, 1}, {0.4, 4}, {1.2, 3}, {1.5, 3}, {2.5, 7}}));
    const std::vector<Point> many = saw(3, 40);
    const std::vector<Point> thinned = thinnedToColumns(many, 1);
    EXPECT_LE(thinned.size(), 12u);
    EXPECT_EQ(thinned.front(), many.front());
    EXPECT_EQ(thinned.back(), many.back());
    // Every column keeps its lowest and highest point.
    for (int column = 0; column < 3; ++column) {
        double low = INFINITY, high = -INFINITY;
        for (const Point& p : thinned)
            if (std::floor(p.x) == column) low = std::min(low, p.y), high = std::max(high, p.y);
        EXPECT_EQ(low, column * 10.0);
        EXPECT_EQ(high, column * 10.0 + 4);
    }
    EXPECT_TRUE(std::is_sorted(thinned.begin(), thinned.end(), [](Point a, Point b) { return a.x < b.x; }));
}

TEST(ChartPathsTests, ADenseLineIsTheBandItCoversInEachColumn) {
    // Four columns of a saw tooth from 0 to 4 (plus 10 per column), drawn 2 points wide.
    const ui::Path band = denseLineBand(saw(4, 50), 1, 2);
    const std::vector<Point> outline = vertices(band);
    ASSERT_EQ(outline.size(), 8u);  // four columns along the top, four back along the bottom
    for (int column = 0; column < 4; ++column) {
        EXPECT_DOUBLE_EQ(outline[std::size_t(column)].x, column + 0.5);
        // The lowest y less half the width; the highest plus half, where the climb to the
        // next column's first point ends the column.
        EXPECT_DOUBLE_EQ(outline[std::size_t(column)].y, column * 10.0 - 1);
        EXPECT_DOUBLE_EQ(outline[std::size_t(7 - column)].y, (column < 3 ? (column + 1) * 10.0 : 34) + 1);
    }
    // A segment crossing empty columns covers each with the y it passes there.
    const std::vector<Point> across = vertices(denseLineBand({{0, 0}, {1, 10}, {3.5, 35}}, 1, 0));
    ASSERT_EQ(across.size(), 8u);
    EXPECT_DOUBLE_EQ(across[2].y, 20);  // column 2 starts at x 2, where the line is at 20
    EXPECT_DOUBLE_EQ(across[5].y, 30);  // and ends at x 3, at 30
}

TEST(ChartPathsTests, ADenseAreaSpansFromItsHighestTopToItsLowestBottomPerColumn) {
    const std::vector<Point> upper{{0, 5}, {0.5, 2}, {1.2, 8}, {1.8, 6}},
        lower{{0, 20}, {0.5, 22}, {1.2, 21}, {1.8, 20}};
    const std::vector<Point> outline = vertices(denseAreaBand(upper, lower, 1));
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_EQ(outline[0], (Point{0.5, 2}));
    EXPECT_DOUBLE_EQ(outline[1].y, 6);
    EXPECT_DOUBLE_EQ(outline[2].y, 22 - 0.5 / 0.7);  // where the bottom edge enters the column
    EXPECT_EQ(outline[3], (Point{0.5, 22}));
}

TEST(ChartPathsTests, SymbolsShowOnlyWhileNeighboursStayApart) {
    EXPECT_TRUE(symbolsHaveRoom(1, 0, 36));
    EXPECT_TRUE(symbolsHaveRoom(12, 400, 36));     // 36 points apart, symbols 6 wide
    EXPECT_FALSE(symbolsHaveRoom(1000, 400, 36));  // 0.4 points apart
    EXPECT_TRUE(symbolsHaveRoom(134, 400, 36));    // 3 apart: a radius
}

// Through the whole chart: a line of a dozen points is stroked with its symbols; one of
// thousands is one band to fill, without symbols, however many points it has.
TEST(ChartPathsTests, DenseLinesDrawAsOneBandWithoutSymbols) {
    const auto drawn = [](int count) {
        std::vector<ui::ChartMark> marks;
        for (int i = 0; i < count; ++i)
            marks.push_back(ui::ChartMark::line(ui::Plottable("x", double(i)), ui::Plottable("y", std::sin(i / 9.0)))
                                .symbol(ui::ChartSymbol::circle)
                                .withSymbolSize(36)
                                .foregroundStyle(ui::Color::red));
        ui::TestHost host(ui::Chart(std::move(marks))
                              .chartYAxis({.visibility = ui::ChartVisibility::hidden})
                              .chartXAxis({.visibility = ui::ChartVisibility::hidden}),
                          {.size = {400, 200}});
        const ui::DisplayList list = host.displayList();
        std::size_t strokes = 0, fills = 0, fillVertices = 0;
        const auto isRed = [](const ui::Paint& paint) { return paint.color.red > 0.9 && paint.color.green < 0.5; };
        for (const auto* stroke : list.all<ui::display::StrokePath>()) strokes += isRed(stroke->paint) ? 1 : 0;
        for (const auto* fill : list.all<ui::display::FillPath>()) {
            if (!isRed(fill->paint)) continue;
            ++fills;
            fillVertices += fill->path.elements().size();
        }
        return std::tuple{strokes, fills, fillVertices};
    };
    const auto [fewStrokes, fewFills, symbolElements] = drawn(12);
    EXPECT_EQ(fewStrokes, 1u);
    EXPECT_EQ(fewFills, 1u);
    EXPECT_GT(symbolElements, 12u);
    const auto [manyStrokes, manyFills, bandElements] = drawn(5000);
    EXPECT_EQ(manyStrokes, 0u);
    EXPECT_EQ(manyFills, 1u);
    EXPECT_LE(bandElements, 2u * 401 + 1);  // a column per point of width, there and back
}
