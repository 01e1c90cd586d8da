#include "Platform/Host/Application.h"
#include "Platform/Host/internal/RunLoopDriver.h"
#include "Platform/UI/UI.h"
#include "bench/Host/BenchmarkApplication.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

using namespace std::chrono_literals;

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void runEventLoopFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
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

// A window showing a screen of text, symbols and glass, left alone for a second after its
// first frame: it must neither evaluate, draw nor wake, and use next to no CPU.
void idleWindowSecond(benchmark::State& state) {
    host::bench::ensureApplication();
    host::Application application;
    std::vector<ui::View> rows;
    for (int index = 0; index < 40; ++index) {
        rows.push_back(ui::HStack(8, {ui::Image::system("star.fill"), ui::Text("Row " + std::to_string(index)), ui::Spacer()}));
    }
    host::Window& window = application.openWindow(
        ui::ScrollView(ui::VStack(4, std::move(rows)).padding(20).glassEffect()), {.title = "Idle", .defaultSize = {800, 600}});
    window.renderNow();
    runEventLoopFor(100ms);  // settle: exposure, activation
    const auto updates = window.updates();
    const auto painted = window.framesPainted();
    const auto wakeUps = application.wakeUps();
    double cpuSeconds = 0;
    for (auto _ : state) {
        const double start = processSeconds();
        runEventLoopFor(1000ms);
        cpuSeconds += processSeconds() - start;
    }
    const double seconds = double(state.iterations());
    state.counters["updatesPerIdleSecond"] = double(window.updates() - updates) / seconds;
    state.counters["framesPerIdleSecond"] = double(window.framesPainted() - painted) / seconds;
    state.counters["wakeUpsPerIdleSecond"] = double(application.wakeUps() - wakeUps) / seconds;
    state.counters["cpuMillisecondsPerIdleSecond"] = cpuSeconds * 1000 / seconds;
}
BENCHMARK(idleWindowSecond)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
