/*
 * Tests that a burst of search queries leads to one search, and that runs which were replaced or
 * cancelled stay silent. The test clock moves the delay and ManualSearch holds each search open
 * until the test answers it, so every moment of a run can be looked at: waiting, searching,
 * finished. The fixture's schedule() collects results and errors in two lists. The last tests are
 * about who keeps a debouncer alive.
 */
#include "DODivadForms/PelyxSearchDebouncer.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/TestClock.h"

using namespace std::chrono_literals;

namespace {

using Completed = std::function<void(fnd::Result<std::string, PelyxSearchError>)>;

// A search that answers when the test says so, remembering the queries it was asked.
struct ManualSearch {
    std::vector<std::string> queries;
    // Kept in step with `queries`: the callback at an index answers the query at that index.
    // Callbacks stay here after being called, so front() and back() mean the first and the latest
    // search.
    std::vector<Completed> pending;

    PelyxSearchDebouncer::Operation<std::string> operation() {
        // Captures `this`, so the ManualSearch must outlive any run that may still call the
        // operation.
        return [this](const std::string& query, Completed completed) {
            queries.push_back(query);
            pending.push_back(std::move(completed));
        };
    }
};

class PelyxSearchDebouncerTests : public ::testing::Test {
protected:
    std::shared_ptr<PelyxSearchDebouncer> make(
        PelyxSearchDebouncer::SleepFunction sleep = PelyxDebounceSleep::waiting) {
        return PelyxSearchDebouncer::make(300ms, std::move(sleep));
    }

    void schedule(PelyxSearchDebouncer& debouncer, const std::string& query) {
        debouncer.schedule<std::string>(
            query, search.operation(), [this](std::string result) { applied.push_back(result); },
            [this](const PelyxSearchError& error) { errors.push_back(error); });
    }

    // No test hands this clock to a debouncer, yet advancing it is what ends the delays, so it has
    // to exist before anything is scheduled.
    fnd::TestClock clock;
    ManualSearch search;
    std::vector<std::string> applied;
    std::vector<PelyxSearchError> errors;
};

}  // namespace

TEST_F(PelyxSearchDebouncerTests, OnlyTheLastQueryOfABurstIsSearchedAfterTheDelay) {
    auto debouncer = make();
    // With the delay of 300 ms, "c" would be due at 300 and "ca", scheduled at 200, at 500. The
    // clock stops at 499, past the first deadline, to show that "c" was given up, and then at 500.
    schedule(*debouncer, "c");
    clock.advance(200ms);
    schedule(*debouncer, "ca");
    EXPECT_TRUE(debouncer->isPending());
    clock.advance(299ms);
    EXPECT_TRUE(search.queries.empty()) << "the delay restarts with each query";
    clock.advance(1ms);
    ASSERT_EQ(search.queries, std::vector<std::string>{"ca"});
    EXPECT_TRUE(debouncer->isPending()) << "pending for the whole search, not only the delay";
    search.pending.back()(std::string("2 results"));
    EXPECT_EQ(applied, std::vector<std::string>{"2 results"});
    EXPECT_FALSE(debouncer->isPending());
}

TEST_F(PelyxSearchDebouncerTests, CancelStopsAWaitingRunAtOnceAndDropsTheResultOfARunningOne) {
    auto debouncer = make();
    schedule(*debouncer, "waiting");
    const std::uint64_t before = debouncer->notificationCount();
    debouncer->cancel();
    EXPECT_FALSE(debouncer->isPending());
    // Moves well past the deadline, so a wake-up that still ran would show up as a search or as a
    // second notification.
    clock.advance(1s);
    EXPECT_TRUE(search.queries.empty());
    EXPECT_FALSE(debouncer->isPending());
    EXPECT_EQ(debouncer->notificationCount(), before + 1) << "one change, pending to idle";

    schedule(*debouncer, "running");
    clock.advance(300ms);
    ASSERT_EQ(search.queries.size(), 1u);
    debouncer->cancel();
    // The search cannot be called back once it has started, so its late answer must be ignored
    // when it arrives.
    search.pending.back()(std::string("late"));
    EXPECT_TRUE(applied.empty()) << "the search completes but nothing is applied";
    EXPECT_FALSE(debouncer->isPending());
}

TEST_F(PelyxSearchDebouncerTests, AResultOrErrorOfASupersededRunIsDroppedAndLeavesTheNewRunPending) {
    auto debouncer = make();
    schedule(*debouncer, "first");
    clock.advance(300ms);
    schedule(*debouncer, "second");
    // Answers the first search while the second run is still in its delay. The old run may neither
    // report its error nor clear the pending state, which now belongs to the new run.
    search.pending.front()(PelyxSearchError::failure("offline"));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(debouncer->isPending()) << "the new run owns the pending state";
    clock.advance(300ms);
    search.pending.back()(PelyxSearchError::failure("offline"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front().message, "offline");
    EXPECT_FALSE(debouncer->isPending());
}

TEST_F(PelyxSearchDebouncerTests, AFailingSleepIsReportedInTheGenericFormAndEndsTheSimpleFormSilently) {
    auto failing =
        make([](fnd::Duration) { return PelyxDebounceSleep::failing(PelyxSearchError::failure("no clock")); });
    schedule(*failing, "q");
    clock.runUntilIdle();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front().message, "no clock");
    EXPECT_TRUE(search.queries.empty());
    EXPECT_FALSE(failing->isPending());

    bool performed = false;
    // The simple form has no error callback, so a failed sleep can only be seen by the operation
    // not running and the pending state ending.
    failing->schedule("q", [&performed](const std::string&, std::function<void()> done) {
        performed = true;
        done();
    });
    clock.runUntilIdle();
    EXPECT_FALSE(performed);
    EXPECT_FALSE(failing->isPending());
}

TEST_F(PelyxSearchDebouncerTests, ACancellationIsNeverReported) {
    auto debouncer = make();
    schedule(*debouncer, "q");
    clock.advance(300ms);
    // Here the search itself answers with a cancellation, without cancel() being called: the run
    // ends, but the error callback stays quiet.
    search.pending.back()(PelyxSearchError::cancellation());
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(debouncer->isPending());

    // A sleep that ignores cancellation: the run's own check still stops it.
    auto stubborn = make(PelyxDebounceSleep::ignoringCancellation);
    schedule(*stubborn, "a");
    // Cancelled at 100 ms of 300, so the sleep is still under way and, ignoring the cancellation,
    // goes on to wake the run.
    clock.advance(100ms);
    stubborn->cancel();
    clock.advance(1s);
    EXPECT_EQ(search.queries.size(), 1u) << "only the first debouncer's query was searched";
    EXPECT_TRUE(errors.empty());
}

TEST_F(PelyxSearchDebouncerTests, SchedulingFromInsideApplyStartsANewRunThatStaysPending) {
    auto debouncer = make();
    // The result callback schedules again before the first run has finished. When that run then
    // ends, it must not mark the debouncer idle, or the new run would be waiting unseen.
    debouncer->schedule<std::string>(
        "first", search.operation(),
        [&](std::string) {
            applied.push_back("first");
            schedule(*debouncer, "again");
        },
        nullptr);
    clock.advance(300ms);
    search.pending.back()(std::string("done"));
    EXPECT_EQ(applied, std::vector<std::string>{"first"});
    EXPECT_TRUE(debouncer->isPending());
    clock.advance(300ms);
    EXPECT_EQ(search.queries.back(), "again");
}

TEST_F(PelyxSearchDebouncerTests, AWaitingRunFinishesAfterTheLastOutsideReferenceIsGone) {
    std::vector<std::string> performed;
    std::weak_ptr<PelyxSearchDebouncer> weak;
    {
        auto debouncer = make();
        weak = debouncer;
        debouncer->schedule("kept", [&performed](const std::string& query, std::function<void()> done) {
            performed.push_back(query);
            done();
        });
    }
    EXPECT_FALSE(weak.expired()) << "the run holds the debouncer";
    clock.advance(300ms);
    EXPECT_EQ(performed, std::vector<std::string>{"kept"});
    // Lets the finished run be let go of before the weak pointer is checked, since the run held
    // the last reference.
    clock.runUntilIdle();
    EXPECT_TRUE(weak.expired());
}

// A run holds its debouncer while it waits, and nothing holds the run but its wake-up: when the
// loop ends with that wake-up unrun (here the test clock discarding its pending work), the
// debouncer is freed, whether it was superseded, cancelled or waiting.
TEST(PelyxSearchDebouncerLifetime, ADebouncerWhoseRunsNeverWakeIsFreedWithTheirWakeUps) {
    const auto nothing = [](const std::string&, std::function<void()> done) { done(); };
    std::vector<std::weak_ptr<PelyxSearchDebouncer>> debouncers;
    {
        fnd::TestClock clock;
        // 0 leaves the run waiting, 1 replaces it with a second one and 2 cancels it.
        for (const int superseded : {0, 1, 2}) {
            auto debouncer = PelyxSearchDebouncer::make(300ms, PelyxDebounceSleep::waiting);
            debouncer->schedule("first", nothing);
            if (superseded == 1) debouncer->schedule("second", nothing);
            if (superseded == 2) debouncer->cancel();
            debouncers.push_back(debouncer);
        }
        // Short of the 300 ms delay, so no run gets past its wait before the clock is destroyed at
        // the end of this block.
        clock.advance(100ms);
    }
    // Checked outside the block, once the clock and its pending wake-ups are gone; only weak
    // pointers were kept, so the list itself holds nothing alive.
    for (const auto& debouncer : debouncers) EXPECT_TRUE(debouncer.expired());
}
