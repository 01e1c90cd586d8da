#include <memory>

#include <benchmark/benchmark.h>

#include "MapComponentSheet.h"
#include "Platform/Render/Capture.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/UI/Maps/WorldMapData.h"
#include "Platform/UI/WindowRoot.h"
#include "Platform/UI/WindowServices.h"

namespace {

std::unique_ptr<ui::WindowRoot> sheetWindow(PelyxMapPanelForm form) {
    auto window = std::make_unique<ui::WindowRoot>(map_component_sheet::mapComponentSheet(form),
                                                   render::sharedTextEngine(), ui::WindowServices::current());
    window->setSize(map_component_sheet::sheetSize);
    window->update();
    return window;
}

// A whole frame of every map component over the world, as a window first shows it: views
// evaluated and laid out from nothing, the map drawn, glass and all rasterised. The budget is 16 ms.
void firstFrameOfTheMapSheet(benchmark::State& state) {
    (void)ui::WorldMapData::installed();  // read once per run, as the application does
    QImage frame;
    for (auto _ : state) {
        const auto window = sheetWindow(PelyxMapPanelForm::side);
        frame = render::paintFrame(window->displayList(), map_component_sheet::sheetSize, 1, std::move(frame));
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(firstFrameOfTheMapSheet)->Unit(benchmark::kMillisecond);

// A later frame after a change of the whole tree (the components re-evaluated and reconciled,
// the map drawn again), with the docked panel.
void laterFrameOfTheMapSheet(benchmark::State& state) {
    const auto window = sheetWindow(PelyxMapPanelForm::docked);
    QImage frame = render::paintFrame(window->displayList(), map_component_sheet::sheetSize, 1);
    for (auto _ : state) {
        window->setRootView(map_component_sheet::mapComponentSheet(PelyxMapPanelForm::docked));
        window->update();
        frame = render::paintFrame(window->displayList(), map_component_sheet::sheetSize, 1, std::move(frame));
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(laterFrameOfTheMapSheet)->Unit(benchmark::kMillisecond);

}  // namespace
