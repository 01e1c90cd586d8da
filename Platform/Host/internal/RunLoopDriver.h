#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstddef>

#include "Platform/Foundation/MainActor.h"

namespace host {

// Runs the main actor from the Qt event loop: one single-shot timer armed for the actor's next
// deadline (again whenever the main thread adds a timer), and a queued wake-up for work due
// at once or posted from another thread. Between deadlines nothing runs, so an idle
// application sleeps in the event loop. Main thread only, except the wake-up the actor calls.
class RunLoopDriver {
public:
    explicit RunLoopDriver(fnd::MainActor& actor);
    ~RunLoopDriver();
    RunLoopDriver(const RunLoopDriver&) = delete;
    RunLoopDriver& operator=(const RunLoopDriver&) = delete;

    // How many times the driver woke to run the actor (posted work or a due timer).
    std::size_t wakeUps() const { return wakeUpCount; }

    // Runs what is due now and re-arms the timer; the event loop calls it, and so may a
    // caller that just posted work and wants it run before returning to the loop.
    void service();

private:
    void wake();
    void arm();

    fnd::MainActor& actor;
    QObject context;
    QTimer timer;
    std::atomic<bool> isWakeUpQueued = false;
    std::size_t wakeUpCount = 0;
};

}  // namespace host
