#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Platform/Host/Application.h"
#include "Platform/Host/internal/RunLoopDriver.h"
#include "Platform/UI/UI.h"
#include "bench/Host/BenchmarkApplication.h"

namespace {

using namespace std::chrono_literals;

using host::bench::processSeconds;
using host::bench::runEventLoopFor;

// Runs the event loop for a second of wall time per iteration; returns the process's CPU
// seconds over all of them.
double cpuSecondsOfRunning(benchmark::State& state) {
    double cpuSeconds = 0;
    for (auto _ : state) {
        const double start = processSeconds();
        runEventLoopFor(1000ms);
        cpuSeconds += processSeconds() - start;
    }
    return cpuSeconds;
}

// Runs the Qt event loop for one idle second (a timer an hour away is pending, as a window
// with a far-off expiry would have) and counts how often the main actor's driver woke up.
void idleSecond(benchmark::State& state) {
    host::bench::ensureApplication();
    auto& actor = fnd::MainActor::shared();
    host::RunLoopDriver driver(actor);
    const auto distant = actor.postAfter(1h, [] {});
    QCoreApplication::processEvents();
    const std::size_t before = driver.wakeUps();
    for (auto _ : state) {
        runEventLoopFor(1000ms);
    }
    state.counters["wakeUpsPerIdleSecond"] = double(driver.wakeUps() - before) / double(state.iterations());
    distant.cancel();
}
BENCHMARK(idleSecond)->Iterations(1)->Unit(benchmark::kMillisecond);

// Forty rows of a symbol and a label.
std::vector<ui::View> starredRows() {
    std::vector<ui::View> rows;
    for (int index = 0; index < 40; ++index) {
        rows.push_back(
            ui::HStack(8, {ui::Image::system("star.fill"), ui::Text("Row " + std::to_string(index)), ui::Spacer()}));
    }
    return rows;
}

// A window showing a screen of text, symbols and glass, left alone for a second after its
// first frame: it must neither evaluate, draw nor wake, and use next to no CPU.
void idleWindowSecond(benchmark::State& state) {
    host::bench::ensureApplication();
    host::Application application;
    host::Window& window =
        application.openWindow(ui::ScrollView(ui::VStack(4, starredRows()).padding(20).glassEffect()),
                               {.title = "Idle", .defaultSize = {800, 600}});
    window.renderNow();
    runEventLoopFor(100ms);  // settle: exposure, activation
    const auto updates = window.updates();
    const auto painted = window.framesPainted();
    const auto wakeUps = application.wakeUps();
    const double cpuSeconds = cpuSecondsOfRunning(state);
    const double seconds = double(state.iterations());
    state.counters["updatesPerIdleSecond"] = double(window.updates() - updates) / seconds;
    state.counters["framesPerIdleSecond"] = double(window.framesPainted() - painted) / seconds;
    state.counters["wakeUpsPerIdleSecond"] = double(application.wakeUps() - wakeUps) / seconds;
    state.counters["cpuMillisecondsPerIdleSecond"] = cpuSeconds * 1000 / seconds;
}
BENCHMARK(idleWindowSecond)->Iterations(1)->Unit(benchmark::kMillisecond);

// A screen of rows under a glass toolbar, with a spinning progress indicator among the rows,
// the only thing that moves, for a second of wall time with the real event loop: what a frame
// costs should be what the spinner's few pixels cost, not a whole window evaluated, laid out
// and drawn again.
void spinnerSecond(benchmark::State& state) {
    host::bench::ensureApplication();
    host::Application application;
    std::vector<ui::View> rows = starredRows();
    // Well clear of the toolbar: glass blurs what lies near it, and a spinner beneath its
    // edge would change its blur every frame.
    rows.insert(rows.begin() + 12, ui::HStack(8, {ui::ProgressView(), ui::Text("Loading"), ui::Spacer()}));
    const ui::View toolbar = ui::HStack(12, {ui::Image::system("sidebar.left"), ui::Text("Components"), ui::Spacer(),
                                             ui::Image::system("magnifyingglass")})
                                 .padding(10)
                                 .glassEffect()
                                 .padding(8);
    host::Window& window = application.openWindow(
        ui::ZStack(ui::Alignment::top,
                   {ui::ScrollView(ui::VStack(4, std::move(rows)).padding(20).padding(ui::EdgeSet::top, 60)), toolbar}),
        {.title = "Spinner", .defaultSize = {1240, 820}});
    window.renderNow();
    runEventLoopFor(200ms);  // settle: exposure, activation, the first frames of the animation
    const auto updates = window.updates();
    const auto painted = window.framesPainted();
    const auto shown = window.imagesShown();
    const double cpuSeconds = cpuSecondsOfRunning(state);
    const double seconds = double(state.iterations());
    state.counters["updatesPerSecond"] = double(window.updates() - updates) / seconds;
    state.counters["framesPerSecond"] = double(window.framesPainted() - painted) / seconds;
    state.counters["imagesPerFrame"] =
        double(window.imagesShown() - shown) / std::max(1.0, double(window.framesPainted() - painted));
    state.counters["cpuPercentOfCore"] = cpuSeconds * 100 / seconds;
}
BENCHMARK(spinnerSecond)->Iterations(1)->Unit(benchmark::kMillisecond);

// Fifty windows, each with a spinning progress indicator, of which only the last can be seen:
// the others minimised (argument 0), or shown at the same place beneath it (argument 1: on a
// real X server they are wholly covered; Qt's offscreen platform has no covering, so run that
// case with QT_QPA_PLATFORM=xcb under an X server). The CPU of the process per second of wall
// time, in percent of one core, and the frames the hidden windows painted per second: hidden
// windows should cost nothing.
void hiddenWindowsSecond(benchmark::State& state) {
    host::bench::ensureApplication();
    host::Application application;
    constexpr int count = 50;
    const bool isStacked = state.range(0) == 1;
    std::vector<host::Window*> windows;
    for (int index = 0; index < count; ++index) {
        std::vector<ui::View> rows = starredRows();
        rows.insert(rows.begin() + 2, ui::HStack(8, {ui::ProgressView(), ui::Text("Loading"), ui::Spacer()}));
        host::Window& window =
            application.openWindow(ui::ScrollView(ui::VStack(4, std::move(rows)).padding(20)),
                                   {.title = "Window " + std::to_string(index), .defaultSize = {800, 600}});
        window.widget()->move(40, 40);
        if (!isStacked && index + 1 < count) {
            window.widget()->showMinimized();
        }
        windows.push_back(&window);
    }
    windows.back()->bringForward();
    runEventLoopFor(500ms);  // settle: mapping, exposure, the first frames
    std::uint64_t hiddenFrames = 0;
    for (std::size_t index = 0; index + 1 < windows.size(); ++index) {
        hiddenFrames += windows[index]->framesPainted();
    }
    const auto shownFrames = windows.back()->framesPainted();
    const double cpuSeconds = cpuSecondsOfRunning(state);
    const double seconds = double(state.iterations());
    std::uint64_t hiddenFramesAfter = 0;
    for (std::size_t index = 0; index + 1 < windows.size(); ++index) {
        hiddenFramesAfter += windows[index]->framesPainted();
    }
    state.counters["cpuPercentOfCore"] = cpuSeconds * 100 / seconds;
    state.counters["hiddenFramesPerSecond"] = double(hiddenFramesAfter - hiddenFrames) / seconds;
    state.counters["shownFramesPerSecond"] = double(windows.back()->framesPainted() - shownFrames) / seconds;
    for (host::Window* window : windows) {
        window->close();
    }
    runEventLoopFor(50ms);
}
BENCHMARK(hiddenWindowsSecond)->ArgName("stacked")->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
