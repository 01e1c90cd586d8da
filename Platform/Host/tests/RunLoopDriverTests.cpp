/*
 * Runs work queued on the shared main actor through a host::RunLoopDriver and a real QEventLoop,
 * checking both what ran and how often the loop was woken for it. Each test builds its own driver
 * over the same actor, posts jobs or timers, spins the loop and then reads the driver's wake-up
 * count. Because the actor is shared between the tests, the fixture discards pending work before
 * and after each one.
 */
#include "Platform/Host/internal/RunLoopDriver.h"

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Host/tests/HostTestSupport.h"

namespace {

using namespace std::chrono_literals;

class RunLoopDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::ensureApplication();
        // Work left over from elsewhere would run in this test's loop and add to its wake-ups.
        fnd::MainActor::shared().discardPending();
    }
    void TearDown() override { fnd::MainActor::shared().discardPending(); }

    // Spins the Qt event loop until `loop.quit()` is called or a safety limit passes.
    static void runEventLoop(QEventLoop& loop) {
        // With `loop` as its context the timer dies with it, so an early quit leaves no shot
        // behind. Reaching the limit does not fail by itself; the expectations after the loop do.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

TEST_F(RunLoopDriverTest, RunsJobsPostedFromOtherThreadsOnTheMainThread) {
    auto& actor = fnd::MainActor::shared();
    host::RunLoopDriver driver(actor);
    QEventLoop loop;
    std::vector<int> ran;
    bool wasOnMainThread = false;
    std::thread poster([&] {
        for (int index = 0; index < 3; ++index) {
            // `index` is copied because the job may run after the loop variable has moved on. The
            // other captures are references to locals, so the test waits for the third job before
            // returning.
            actor.post([&, index] {
                ran.push_back(index);
                wasOnMainThread = actor.isMainThread();
                if (ran.size() == 3) {
                    loop.quit();
                }
            });
        }
    });
    runEventLoop(loop);
    poster.join();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(wasOnMainThread);
    EXPECT_LE(driver.wakeUps(), 3u) << "posts between two turns of the loop share a wake-up";
}

TEST_F(RunLoopDriverTest, FiresTimersInDeadlineOrderNeverEarly) {
    auto& actor = fnd::MainActor::shared();
    host::RunLoopDriver driver(actor);
    QEventLoop loop;
    std::vector<std::string> fired;
    const auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration lateTimerAt{};
    // The later deadline is posted first, so running in posting order would give "late", "early"
    // and fail.
    actor.postAfter(40ms, [&] {
        fired.push_back("late");
        lateTimerAt = std::chrono::steady_clock::now() - start;
        loop.quit();
    });
    actor.postAfter(10ms, [&] { fired.push_back("early"); });
    runEventLoop(loop);
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "late"}));
    EXPECT_GE(lateTimerAt, 40ms);
    EXPECT_LE(driver.wakeUps(), 4u) << "one wake-up per deadline, not a polling loop";
}

// An animation adds the timer of its next frame from the main thread every frame: arming it
// must not cost a turn of the event loop of its own.
TEST_F(RunLoopDriverTest, ATimerTheMainThreadAddsWakesTheLoopOnlyWhenDue) {
    auto& actor = fnd::MainActor::shared();
    host::RunLoopDriver driver(actor);
    QEventLoop loop;
    int frames = 0;
    std::function<void()> frame = [&] {
        if (++frames == 3) {
            loop.quit();
            return;
        }
        actor.postAfter(5ms, frame);
    };
    // Read before the first timer is added, so a wake-up spent on arming it would show in the
    // difference.
    const std::size_t before = driver.wakeUps();
    actor.postAfter(5ms, frame);
    runEventLoop(loop);
    EXPECT_EQ(frames, 3);
    // Frames 1 and 2 each add the next timer and frame 3 quits: three timers, three wake-ups.
    EXPECT_EQ(driver.wakeUps() - before, 3u) << "one wake-up per frame";
}

TEST_F(RunLoopDriverTest, AnIdleLoopDoesNotWake) {
    auto& actor = fnd::MainActor::shared();
    host::RunLoopDriver driver(actor);
    const auto repeating = actor.postEvery(1h, [] {});
    QCoreApplication::processEvents();  // the wake-up that arms the hour-long timer
    QEventLoop loop;
    // This timer is Qt's own and does not go through the actor, so ending the loop adds nothing to
    // the driver's count.
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    const std::size_t before = driver.wakeUps();
    loop.exec();
    EXPECT_EQ(driver.wakeUps(), before);
    repeating.cancel();
}

}  // namespace
