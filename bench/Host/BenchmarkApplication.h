#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <ctime>

namespace host::bench {

// The benchmark program's Qt application (offscreen unless the environment picks a
// platform), made on first use and kept to the end.
inline void ensureApplication() {
    if (QCoreApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argumentCount = 1;
        static char name[] = "host_benchmarks";
        static char* arguments[] = {name, nullptr};
        new QApplication(argumentCount, arguments);
    }
}

// The CPU seconds the whole process has used so far, on every thread.
inline double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Runs Qt's event loop (and with it the main actor, animations and frames) for `duration` of
// wall time.
inline void runEventLoopFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace host::bench
