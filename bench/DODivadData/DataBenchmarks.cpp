#include <cmath>
#include <memory>
#include <random>

#include <benchmark/benchmark.h>

#include "DODivadData/PelyxChart.h"
#include "DODivadData/PelyxDataGrid.h"
#include "DODivadData/PelyxTableModel.h"
#include "Platform/Foundation/HeapRetention.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/Render/Testing/HostCapture.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/WindowRoot.h"
#include "Platform/UI/WindowServices.h"

namespace {

// Measured under the allocator the application runs with: freed memory kept for what comes next.
[[maybe_unused]] const bool heapRetained = fnd::retainHeapMemory();

constexpr ui::Size windowSize{900, 600};

std::vector<PelyxChartPoint> hourlyPoints(int count) {
    std::vector<PelyxChartPoint> points;
    points.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        points.push_back(PelyxChartPoint::dated(fnd::Date::fromTimeIntervalSinceReferenceDate(7e8 + i * 3600.0),
                                                50 + 20 * std::sin(i / 200.0) + (i % 13), std::nullopt,
                                                std::to_string(i)));
    return points;
}

// A chart of `range(0)` points as a window shows it for the first time: the points turned
// into marks, resolved, laid out, drawn into the display list and rasterised. The budget is
// 4 ms for 10,000 points and 16 ms for 100,000.
void chartOfPoints(benchmark::State& state) {
    const auto points = hourlyPoints(int(state.range(0)));
    QImage frame;
    std::size_t operations = 0;
    const auto firstFrame = [&] {
        ui::WindowRoot window(PelyxChart(ui::LocalizedStringKey{"Load"}, points, {.unit = "kW", .showsSummary = false}),
                              render::sharedTextEngine(), ui::WindowServices::current());
        window.setSize(windowSize);
        window.update();
        frame = render::paintFrame(window.displayList(), windowSize, 1, std::move(frame));
        operations = window.displayList().size();
        benchmark::DoNotOptimize(frame.constBits());
    };
    // The process's first frame loads the fonts and the formatters every later window shares.
    firstFrame();
    for (auto _ : state) firstFrame();
    state.counters["operations"] = double(operations);
}
BENCHMARK(chartOfPoints)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

struct Cell {
    int id;
};

// One frame of a data grid of 100,000 rows by 10 columns scrolled by a row: the cells that
// come into view evaluated, the grid laid out and drawn. Budget: 8 ms and under 200 cells.
void scrollingADataGridOfAHundredThousandRows(benchmark::State& state) {
    auto evaluated = std::make_shared<int>(0);
    std::vector<Cell> all(1000000);
    for (int i = 0; i < 1000000; ++i) all[std::size_t(i)] = {i};
    auto data = std::make_shared<const std::vector<Cell>>(std::move(all));
    ui::TestHost host(
        PelyxDataGrid<std::vector<Cell>>(data,
                                         [evaluated](const Cell& cell, bool) {
                                             ++*evaluated;
                                             return ui::Text(std::to_string(cell.id)).frame(std::nullopt, 28);
                                         },
                                         {.layout = PelyxGridLayout::fixed(10)}),
        render::withQtText({.size = windowSize}));
    host.displayList();
    int cells = 0;
    for (auto _ : state) {
        *evaluated = 0;
        host.scroll({450, 300}, 0, 36);
        benchmark::DoNotOptimize(host.displayList().size());
        cells = std::max(cells, *evaluated);
    }
    state.counters["maxCellsPerFrame"] = double(cells);
}
BENCHMARK(scrollingADataGridOfAHundredThousandRows)->Unit(benchmark::kMillisecond);

struct Row {
    std::string id;
    std::string name;
    double riders;
};

std::vector<Row> randomRows(int count) {
    std::mt19937 random(7);
    std::vector<Row> rows;
    rows.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        rows.push_back({std::to_string(i), "Station " + std::to_string(random() % 50000), double(random() % 100000)});
    return rows;
}

const std::vector<PelyxTableColumn<Row>> columns{
    PelyxTableColumn<Row>::text("Station", "name", [](const Row& r) { return r.name; }),
    PelyxTableColumn<Row>::sortingBy(
        "Riders", "riders", [](const Row& r) { return r.riders; }, [](const Row&) { return std::string(); }),
};

// Sorting `range(0)` rows by a number column, stably. Budget: 20 ms for 100,000 rows, and no
// more than 12 times the time of 10,000.
void sortingRowsByNumber(benchmark::State& state) {
    const auto rows = randomRows(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            PelyxTableLogic::sorted(rows, columns, PelyxTableSort{"riders", PelyxSortOrder::reverse}).size());
}
BENCHMARK(sortingRowsByNumber)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same by a text column, compared as people sort names in the current locale.
void sortingRowsByText(benchmark::State& state) {
    const auto rows = randomRows(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PelyxTableLogic::sorted(rows, columns, PelyxTableSort{"name"}).size());
}
BENCHMARK(sortingRowsByText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
