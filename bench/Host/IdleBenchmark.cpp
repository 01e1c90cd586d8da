#include "Platform/Host/internal/RunLoopDriver.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// Runs the Qt event loop for one idle second (a timer an hour away is pending, as a window
// with a far-off expiry would have) and counts how often the main actor's driver woke up.
void idleSecond(benchmark::State& state) {
    if (QCoreApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argumentCount = 1;
        static char name[] = "host_benchmarks";
        static char* arguments[] = {name, nullptr};
        new QApplication(argumentCount, arguments);
    }
    auto& actor = fnd::MainActor::shared();
    host::RunLoopDriver driver(actor);
    const auto distant = actor.postAfter(1h, [] {});
    QCoreApplication::processEvents();
    const std::size_t before = driver.wakeUps();
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    state.counters["wakeUpsPerIdleSecond"] = double(driver.wakeUps() - before) / double(state.iterations());
    distant.cancel();
}
BENCHMARK(idleSecond)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
