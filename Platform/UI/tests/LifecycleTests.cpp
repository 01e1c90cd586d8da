// Appear, disappear, tasks and change handlers follow identity, in a documented order.

#include <memory>

#include <gtest/gtest.h>

#include "Platform/Foundation/Task.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

using namespace std::chrono_literals;

namespace {

using Log = std::vector<std::string>;

// Observable state that drives both component trees below. isShown decides whether the conditional
// subtree exists, and value feeds the change handlers of Tree and the task id of Ticker. Tests
// write through the setters and then let the host update or advance. It starts shown with 0, so
// the first render already contains the subtree and a first change to 3 reads as 0->3.
class LifecycleModel : public fnd::Observable {
public:
    bool isShown() const { return isShown_; }
    void setShown(bool value) { setProperty(isShown_, value); }
    int value() const { return value_; }
    void setValue(int value) { setProperty(value_, value); }

private:
    bool isShown_ = true;
    int value_ = 0;
};

// Writes its own appearing and disappearing to the shared log under its name. Nesting instances
// through inner makes the order between parent and children visible.
struct Tracked : ui::Component<Tracked> {
    std::string name;
    std::shared_ptr<Log> log;
    std::vector<ui::View> inner;
    ui::View body(ui::Context&) const {
        // The handlers capture local copies rather than this: they may run long after body
        // returns, and the copied shared_ptr keeps the log alive until then.
        auto log = this->log;
        auto name = this->name;
        return ui::VStack(inner).onAppear([log, name] { log->push_back("appear " + name); }).onDisappear([log, name] {
            log->push_back("disappear " + name);
        });
    }
};

// Puts a conditional Tracked subtree beside a text with two handlers on the same value. The second
// passes true, which makes it run on the first render too.
struct Tree : ui::Component<Tree> {
    std::shared_ptr<LifecycleModel> model;
    std::shared_ptr<Log> log;
    ui::View body(ui::Context&) const {
        auto log = this->log;
        return ui::VStack({
            ui::when(model->isShown(),
                     [&] {
                         // The builder reads the local log by reference, so it must run before
                         // body returns; the Tracked values take copies.
                         return Tracked{.name = "outer",
                                        .log = log,
                                        .inner = {Tracked{.name = "a", .log = log}, Tracked{.name = "b", .log = log}}};
                     }),
            ui::Text("v")
                .onChange(model->value(),
                          [log](const int& o, const int& n) {
                              log->push_back("first " + std::to_string(o) + "->" + std::to_string(n));
                          })
                .onChange(
                    model->value(), [log] { log->push_back("second"); }, true),
        });
    }
};

TEST(LifecycleTests, AppearOuterFirstDisappearInnerFirstAndChangesInDeclarationOrder) {
    auto model = std::make_shared<LifecycleModel>();
    auto log = std::make_shared<Log>();
    ui::TestHost host(Tree{.model = model, .log = log});
    // "first" is absent because nothing has changed yet; "second" comes from the handler's initial
    // run, after the appearances.
    EXPECT_EQ(*log, (Log{"appear outer", "appear a", "appear b", "second"}));

    log->clear();
    model->setValue(3);
    host.update();
    EXPECT_EQ(*log, (Log{"first 0->3", "second"}));

    log->clear();
    model->setShown(false);
    host.update();
    // Hiding removes the whole subtree. The text stays and its value is still 3, so neither change
    // handler adds an entry.
    EXPECT_EQ(*log, (Log{"disappear a", "disappear b", "disappear outer"}));
}

// A view with a task that counts ticks of one second until cancelled.
struct Ticker : ui::Component<Ticker> {
    // Shared with the test, because the coroutine goes on counting after body has returned.
    std::shared_ptr<int> ticks;
    std::shared_ptr<bool> wasCancelled;
    int restartKey = 0;
    ui::View body(ui::Context&) const {
        auto ticks = this->ticks;
        auto wasCancelled = this->wasCancelled;
        return ui::Text("t").task(ui::AnyHashable(restartKey), [ticks, wasCancelled]() -> fnd::Task {
            // The pointers are passed as parameters because a coroutine copies those into its
            // frame. Captures would stay in the temporary lambda, which is gone once the call
            // expression ends, while the task is still asleep.
            return [](std::shared_ptr<int> ticks, std::shared_ptr<bool> wasCancelled) -> fnd::Task {
                for (;;) {
                    // A false result ends the loop, so a sleep cut short is not counted as a tick.
                    const bool slept = co_await fnd::trySleep(1s);
                    if (!slept) break;
                    ++*ticks;
                }
                *wasCancelled = true;
            }(ticks, wasCancelled);
        });
    }
};

struct TickerHost : ui::Component<TickerHost> {
    std::shared_ptr<LifecycleModel> model;
    std::shared_ptr<int> ticks;
    std::shared_ptr<bool> wasCancelled;
    ui::View body(ui::Context&) const {
        return ui::when(model->isShown(), [&] {
            // The model's value becomes the task id, so setValue restarts the task while the
            // Ticker stays in place.
            return Ticker{.ticks = ticks, .wasCancelled = wasCancelled, .restartKey = model->value()};
        });
    }
};

TEST(LifecycleTests, TasksRunOnTheClockRestartWithTheirIdAndStopWhenTheViewGoes) {
    auto model = std::make_shared<LifecycleModel>();
    auto ticks = std::make_shared<int>(0);
    auto wasCancelled = std::make_shared<bool>(false);
    ui::TestHost host(TickerHost{.model = model, .ticks = ticks, .wasCancelled = wasCancelled});
    host.advance(2.5s);
    // Ticks fall at 1 s and 2 s; the third would be due at 3 s.
    EXPECT_EQ(*ticks, 2);

    model->setValue(1);  // a new id cancels the task and starts another
    // This reaches 3 s on the clock, just when the old task would have ticked for the third time.
    host.advance(0.5s);
    EXPECT_EQ(*ticks, 2);  // the new task waits its own full second
    // The new task is now 1.1 s old, so it has ticked once.
    host.advance(0.6s);
    EXPECT_EQ(*ticks, 3);         // and the old one ticks no more
    EXPECT_FALSE(*wasCancelled);  // a cancelled task of a view never resumes

    model->setShown(false);
    // Long enough for several more ticks if the task had outlived its view.
    host.advance(5s);
    EXPECT_EQ(*ticks, 3);
}

}  // namespace

namespace {

// Tests replace a host with the next one while it still lives (`host = make_unique<TestHost>(...)`):
// the old host's tasks end with it and the new host keeps its own clock and tasks.
TEST(LifecycleTests, AHostReplacedWhileTheNextOneStartsLeavesTheNextOneItsTasks) {
    // Separate models and counters show which host's task ticked.
    auto oldModel = std::make_shared<LifecycleModel>();
    auto newModel = std::make_shared<LifecycleModel>();
    auto oldTicks = std::make_shared<int>(0);
    auto newTicks = std::make_shared<int>(0);
    auto cancelled = std::make_shared<bool>(false);
    auto host =
        std::make_unique<ui::TestHost>(TickerHost{.model = oldModel, .ticks = oldTicks, .wasCancelled = cancelled});
    host->advance(1.5s);
    EXPECT_EQ(*oldTicks, 1);
    // The right side is built before the assignment destroys the old host, so both hosts exist for
    // a moment.
    host = std::make_unique<ui::TestHost>(TickerHost{.model = newModel, .ticks = newTicks, .wasCancelled = cancelled});
    host->advance(2.5s);
    EXPECT_EQ(*oldTicks, 1);
    EXPECT_EQ(*newTicks, 2);
    newModel->setValue(1);
    // The changed id restarts the wait, so 1.5 s adds one tick to the two before.
    host->advance(1.5s);
    EXPECT_EQ(*newTicks, 3);
}

}  // namespace
