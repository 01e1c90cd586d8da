#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "Platform/Foundation/HeapRetention.h"
#include "Platform/Render/Capture.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/UI/Maps/MapView.h"
#include "Platform/UI/Maps/WorldMapData.h"
#include "Platform/UI/WindowRoot.h"
#include "Platform/UI/WindowServices.h"

namespace {

// Measured under the allocator the application runs with: freed memory kept for what comes next.
[[maybe_unused]] const bool heapRetained = fnd::retainHeapMemory();

constexpr ui::Size frameSize{1240, 820};

std::string installedFolder() {
    for (const std::string& folder : ui::WorldMapData::searchFolders())
        if (ui::WorldMapData::load(folder).ok()) return folder;
    return {};
}

// Reading every layer of the installed world and preparing its levels of detail, as the first
// map of a run does. The budget is 150 ms.
void loadTheWorld(benchmark::State& state) {
    const std::string folder = installedFolder();
    if (folder.empty()) return state.SkipWithError("no world map data is installed");
    std::size_t points = 0;
    for (auto _ : state) {
        const ui::WorldMapLoad world = ui::WorldMapData::load(folder);
        points = world.ok() ? world.value()->pointCount() : 0;
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = double(points);
}
BENCHMARK(loadTheWorld)->Unit(benchmark::kMillisecond);

// One whole frame of a map window at 1x after the camera moved a little (as during a drag):
// the map evaluated, its display list made and rasterised. The budget is 6 ms at any camera.
void mapFrame(benchmark::State& state, ui::MapCamera camera) {
    if (!ui::WorldMapData::installed().ok()) return state.SkipWithError("no world map data is installed");
    auto position = std::make_shared<ui::MapCameraPosition>(ui::MapCameraPosition::fromCamera(camera));
    const auto view = [position] {
        return ui::MapView{
            .position = ui::Binding<ui::MapCameraPosition>(
                [position] { return *position; }, [position](const ui::MapCameraPosition& p) { *position = p; })};
    };
    ui::WindowRoot window(view(), render::sharedTextEngine(), ui::WindowServices::current());
    window.setSize(frameSize);
    window.update();
    QImage frame = render::paintFrame(window.displayList(), frameSize, 1);
    int step = 0;
    std::size_t operations = 0;
    double drawSeconds = 0;
    for (auto _ : state) {
        // A nudge east and back, so every frame draws anew.
        ui::MapCamera moved = camera;
        moved.centerCoordinate.longitude += (step++ % 2) * camera.distance * 1e-8;
        window.setRootView(ui::MapView{
            .position = ui::Binding<ui::MapCameraPosition>::constant(ui::MapCameraPosition::fromCamera(moved))});
        window.update();
        const auto before = std::chrono::steady_clock::now();
        frame = render::paintFrame(window.displayList(), frameSize, 1, std::move(frame));
        drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
        operations = window.displayList().size();
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["operations"] = double(operations);
    state.counters["rasterMs"] = drawSeconds * 1000 / double(state.iterations());
}
BENCHMARK_CAPTURE(mapFrame, world, ui::MapCamera{{20, 10}, 40'000'000, 0, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mapFrame, continent, ui::MapCamera{{50, 10}, 6'000'000, 0, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mapFrame, city, ui::MapCamera{{48.8566, 2.3522}, 60'000, 0, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mapFrame, turnedAndTilted, ui::MapCamera{{46.5, 9}, 900'000, 35, 60})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mapFrame, asiaTurned, ui::MapCamera{{35, 100}, 12'000'000, 200, 30})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mapFrame, pacificTurned, ui::MapCamera{{0, 175}, 25'000'000, 90, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mapFrame, regionSteeplyTilted, ui::MapCamera{{40, -100}, 2'500'000, 300, 60})
    ->Unit(benchmark::kMillisecond);

}  // namespace
