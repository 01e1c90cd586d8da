#include <memory>

#include <benchmark/benchmark.h>

#include "ComponentSheet.h"
#include "Platform/Render/Capture.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/UI/WindowRoot.h"
#include "Platform/UI/WindowServices.h"

namespace {

// A window showing the component sheet, evaluated and laid out once.
std::unique_ptr<ui::WindowRoot> sheetWindow() {
    auto window = std::make_unique<ui::WindowRoot>(component_sheet::componentSheet(), render::sharedTextEngine(),
                                                   ui::WindowServices::current());
    window->setSize(component_sheet::sheetSize);
    window->update();
    return window;
}

// One whole frame of the component sheet at 1x, as a window shows it for the first time:
// every component evaluated and laid out from nothing, the display list made, and the list
// rasterised. The budget is 16 ms.
void firstFrameOfTheComponentSheet(benchmark::State& state) {
    const ui::Size size = component_sheet::sheetSize;
    QImage frame;
    std::size_t operations = 0;
    for (auto _ : state) {
        const auto window = sheetWindow();
        frame = render::paintFrame(window->displayList(), size, 1, std::move(frame));
        operations = window->displayList().size();
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["operations"] = double(operations);
}
BENCHMARK(firstFrameOfTheComponentSheet)->Unit(benchmark::kMillisecond);

// A later frame of the same window after a change of its whole tree (new values of the same
// views): everything is evaluated again and reconciled with the views already there, laid
// out, and painted over the previous frame's pixels.
void laterFrameOfTheComponentSheet(benchmark::State& state) {
    const ui::Size size = component_sheet::sheetSize;
    const auto window = sheetWindow();
    QImage frame = render::paintFrame(window->displayList(), size, 1);
    for (auto _ : state) {
        window->setRootView(component_sheet::componentSheet());
        window->update();
        frame = render::paintFrame(window->displayList(), size, 1, std::move(frame));
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(laterFrameOfTheComponentSheet)->Unit(benchmark::kMillisecond);

// The parts of the first frame: evaluation and layout of a fresh window, then rasterising.
void evaluateAndLayOutTheComponentSheet(benchmark::State& state) {
    ui::FrameStatistics last;
    for (auto _ : state) {
        const auto window = sheetWindow();
        benchmark::DoNotOptimize(window->displayList().size());
        last = window->statistics();
    }
    state.counters["views"] = double(last.elementsCreated);
    state.counters["evaluateMs"] = last.evaluationSeconds * 1000;
    state.counters["layoutMs"] = last.layoutSeconds * 1000;
    state.counters["displayListMs"] = last.renderSeconds * 1000;
}
BENCHMARK(evaluateAndLayOutTheComponentSheet)->Unit(benchmark::kMillisecond);

void rasteriseTheComponentSheet(benchmark::State& state) {
    const ui::Size size = component_sheet::sheetSize;
    const auto window = sheetWindow();
    QImage frame;
    for (auto _ : state) {
        frame = render::paintFrame(window->displayList(), size, 1, std::move(frame));
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["glassRegions"] = double(window->displayList().all<ui::display::GlassRegion>().size());
}
BENCHMARK(rasteriseTheComponentSheet)->Unit(benchmark::kMillisecond);

}  // namespace
