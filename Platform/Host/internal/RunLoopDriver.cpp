#include "Platform/Host/internal/RunLoopDriver.h"

#include <QMetaObject>
#include <chrono>

namespace host {

RunLoopDriver::RunLoopDriver(fnd::MainActor& actor) : actor(actor) {
    actor.adoptCurrentThread();
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &context, [this] { service(); });
    actor.setWakeUpHandler([this] { wake(); });
    arm();
}

RunLoopDriver::~RunLoopDriver() { actor.setWakeUpHandler(nullptr); }

void RunLoopDriver::wake() {
    // A timer the main thread adds is armed at once: a turn of the event loop queued only to
    // arm it would wake the loop for nothing (an animation adds its next frame's timer every
    // frame). Work due now still runs on the next turn.
    if (actor.isMainThread()) {
        if (const auto deadline = actor.nextDeadline(); deadline && *deadline > actor.now()) {
            arm();
            return;
        }
    }
    // Many posts between two turns of the event loop need one wake-up.
    if (!isWakeUpQueued.exchange(true)) {
        QMetaObject::invokeMethod(
            &context,
            [this] {
                isWakeUpQueued = false;
                service();
            },
            Qt::QueuedConnection);
    }
}

void RunLoopDriver::service() {
    ++wakeUpCount;
    actor.runDue();
    arm();
}

void RunLoopDriver::arm() {
    const auto deadline = actor.nextDeadline();
    if (!deadline) {
        timer.stop();
        return;
    }
    // Round up: waking a fraction of a millisecond early would find nothing due and spin.
    const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(*deadline - actor.now());
    timer.start(std::max<std::chrono::milliseconds>(remaining, std::chrono::milliseconds(0)));
}

}  // namespace host
