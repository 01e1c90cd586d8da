/*
 * Drives the toast queue against a test clock: toasts are shown, time is advanced, and the
 * remaining ids, timers, notifications and announcements are checked. Plain toast values are
 * tested first, for their durations, spoken text and ids. The centre tests then cover expiry,
 * capacity, replacement under the same id, dismissal and actions. Several of them swap in a sleep
 * that fails or ignores cancellation, to show that a stale timer cannot remove a newer toast.
 */
#include "DODivadComponents/PelyxToastCenter.h"

#include <memory>

#include <gtest/gtest.h>

#include "Platform/Foundation/TestClock.h"

using namespace std::chrono_literals;

namespace {

// Keeps the centre's order, oldest place first, so comparing the result checks both which toasts
// are present and where they stand.
std::vector<std::string> idsOf(const PelyxToastCenter& center) {
    std::vector<std::string> ids;
    for (const PelyxToast& toast : center.toasts()) ids.push_back(toast.id());
    return ids;
}

// Without a duration the toast gets the default life of four seconds, so it still has a timer; it
// is not persistent.
PelyxToast toast(std::string id, std::optional<fnd::Duration> duration = std::nullopt) {
    return PelyxToast("Message " + id, {.id = id, .duration = duration});
}

// GoogleTest builds a new fixture for each test, so the clock and the recorded announcements start
// fresh. Each centre is a local of its test and is destroyed before these members.
class PelyxToastCenterTests : public ::testing::Test {
protected:
    std::unique_ptr<PelyxToastCenter> makeCenter(int capacity = 3,
                                                 PelyxToastCenter::Sleep sleep = PelyxToastCenter::defaultSleep()) {
        // The callback holds the fixture's address, so the centre must not announce anything after
        // the fixture is gone.
        return std::make_unique<PelyxToastCenter>(capacity, std::move(sleep),
                                                  [this](const std::string& text) { announcements.push_back(text); });
    }

    fnd::TestClock clock;
    std::vector<std::string> announcements;
};

}  // namespace

// An absent duration becomes 4 seconds, or 6 when there is an action to reach. A given duration is
// raised to 2 seconds if shorter and is not affected by the action: zero with an action gives 2,
// not 6.
TEST(PelyxToastTests, DurationsAreDefaultedAndNeverShorterThanTwoSeconds) {
    const PelyxToastAction action("Undo", [] {});
    struct Case {
        const char* name;
        std::optional<fnd::Duration> given;
        bool hasAction;
        fnd::Duration expected;
    };
    const Case cases[] = {
        {"absent without action", std::nullopt, false, 4s},
        {"absent with action", std::nullopt, true, 6s},
        {"half a second", 500ms, false, 2s},
        {"zero", 0s, true, 2s},
        {"negative", -3s, false, 2s},
        {"exactly the minimum", 2s, false, 2s},
        {"long", 30s, false, 30s},
    };
    for (const Case& c : cases) {
        PelyxToast made("Saved", {.duration = c.given, .action = c.hasAction ? std::optional(action) : std::nullopt});
        EXPECT_EQ(made.duration(), c.expected) << c.name;
    }
    // The persistent factory discards the given 3 seconds; an empty duration is what marks a toast
    // as having no timer.
    EXPECT_EQ(PelyxToast::persistent("Saved", {.duration = 3s}).duration(), std::nullopt);
}

// An empty title counts the same as a missing one. The comma appears only between two non-empty
// parts, so speech never begins or ends with a stray separator.
TEST(PelyxToastTests, AnnouncementJoinsThePresentPartsWithAComma) {
    struct Case {
        std::optional<std::string> title;
        std::string message;
        std::string expected;
    };
    const Case cases[] = {
        {"Upload finished", "3 files", "Upload finished, 3 files"},
        {std::nullopt, "3 files", "3 files"},
        {"", "3 files", "3 files"},
        {"Upload finished", "", "Upload finished"},
        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PelyxToast(c.message, {.title = c.title}).announcement(), c.expected) << c.expected;
}

TEST(PelyxToastTests, MadeWithoutIdGetsAFreshUuid) {
    PelyxToast first("a");
    PelyxToast second("a");
    // The text form of a UUID is 36 characters: 32 hex digits and 4 hyphens.
    EXPECT_EQ(first.id().size(), 36u);
    EXPECT_NE(first.id(), second.id());
}

// The 500 ms toast is raised to 2 seconds and the default one lives 4. So nothing leaves at 1999
// ms, "short" goes at 2000 ms and "default" at 4 seconds, while the persistent toast outlasts a
// further hour without a timer.
TEST_F(PelyxToastCenterTests, TimedToastsExpireAfterTheirDuration) {
    auto center = makeCenter();
    center->show(PelyxToast("Short", {.id = "short", .duration = 500ms}));
    center->show(PelyxToast("Default", {.id = "default"}));
    center->show(PelyxToast::persistent("Stays", {.id = "stays"}));
    EXPECT_FALSE(center->hasTimer("stays"));

    clock.advance(1999ms);
    EXPECT_EQ(idsOf(*center), (std::vector<std::string>{"short", "default", "stays"}));
    clock.advance(1ms);
    EXPECT_EQ(idsOf(*center), (std::vector<std::string>{"default", "stays"}));
    EXPECT_FALSE(center->hasTimer("short"));
    clock.advance(2s);
    EXPECT_EQ(idsOf(*center), (std::vector<std::string>{"stays"}));
    clock.advance(1h);
    EXPECT_EQ(idsOf(*center), (std::vector<std::string>{"stays"}));
    EXPECT_EQ(center->timerCount(), 0u);
}

// Zero and negative capacities are raised to 1, so the newest toast can still be shown. The second
// toast pushes out the first along with its timer.
TEST_F(PelyxToastCenterTests, CapacityBelowOneHoldsOneToast) {
    for (int capacity : {0, -5}) {
        auto center = makeCenter(capacity);
        EXPECT_EQ(center->capacity(), 1);
        center->show(toast("first"));
        center->show(toast("second"));
        EXPECT_EQ(idsOf(*center), std::vector<std::string>{"second"});
        EXPECT_FALSE(center->hasTimer("first"));
        EXPECT_TRUE(center->hasTimer("second"));
    }
}

TEST_F(PelyxToastCenterTests, ShowingPastCapacityPushesOutTheOldestAndOnlyItsTimer) {
    auto center = makeCenter(3);
    for (const char* id : {"a", "b", "c"}) center->show(toast(id, 10s));
    // Taken after the first three toasts, so the difference below counts just the changes caused
    // by the fourth.
    const auto notificationsBefore = center->notificationCount();
    center->show(toast("d", 10s));

    EXPECT_EQ(idsOf(*center), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_FALSE(center->hasTimer("a"));
    EXPECT_EQ(center->timerCount(), 3u);
    // The append and the removal are two changes.
    EXPECT_EQ(center->notificationCount() - notificationsBefore, 2u);
}

// A repeated id keeps its place in the middle and does not move to the end, but its life starts
// again. Replaced at 3 seconds with 4 to run, it leaves at 7, while "first" and "last" have until
// 10.
TEST_F(PelyxToastCenterTests, ShowingTheSameIdReplacesInPlaceAndRestartsItsLife) {
    auto center = makeCenter();
    center->show(toast("first", 10s));
    center->show(PelyxToast("Saving", {.id = "saved", .duration = 4s}));
    center->show(toast("last", 10s));
    clock.advance(3s);
    center->show(PelyxToast("Saving again", {.id = "saved", .duration = 4s}));
    center->show(PelyxToast("Saved", {.id = "saved", .duration = 4s}));

    EXPECT_EQ(idsOf(*center), (std::vector<std::string>{"first", "saved", "last"}));
    EXPECT_EQ(center->toasts()[1].message(), "Saved");
    EXPECT_EQ(center->timerCount(), 3u);
    // Each show is announced, replacements included, so a listener also hears the changed message.
    EXPECT_EQ(announcements,
              (std::vector<std::string>{"Message first", "Saving", "Message last", "Saving again", "Saved"}));

    clock.advance(3999ms);  // the first "saved" would have expired 3 seconds ago
    EXPECT_EQ(center->toasts().size(), 3u);
    clock.advance(1ms);
    EXPECT_EQ(idsOf(*center), (std::vector<std::string>{"first", "last"}));
}

// Replacement must cancel the 2-second timer even though the new toast starts none; otherwise the
// old timer would remove the persistent toast by its id.
TEST_F(PelyxToastCenterTests, ATimedToastReplacedByAPersistentOneStays) {
    auto center = makeCenter();
    center->show(toast("a", 2s));
    center->show(PelyxToast::persistent("Still here", {.id = "a"}));
    clock.advance(1min);
    EXPECT_EQ(idsOf(*center), std::vector<std::string>{"a"});
    EXPECT_FALSE(center->hasTimer("a"));
}

// This sleep runs to its end even when its timer is cancelled, so cancellation alone does not
// protect the new toast. A woken timer must find that it has been replaced and do nothing. The
// toast therefore outlives the first timer's 2 seconds and leaves at exactly 10.
TEST_F(PelyxToastCenterTests, ACancelledTimerWhoseSleepIgnoresCancellationRemovesNothing) {
    auto center = makeCenter(3, [](fnd::Duration duration) { return PelyxToastSleep::ignoringCancellation(duration); });
    center->show(toast("a", 2s));
    center->show(toast("a", 10s));  // replaced before the first timer even started
    // Lets the waiting timers start without moving time on, so a start after replacement is
    // covered as well.
    clock.runUntilIdle();
    EXPECT_EQ(idsOf(*center), std::vector<std::string>{"a"});
    clock.advance(9999ms);
    EXPECT_EQ(idsOf(*center), std::vector<std::string>{"a"});
    clock.advance(1ms);
    EXPECT_TRUE(center->toasts().empty());
}

// A sleep that fails is not taken as time having passed, or the toast would disappear at once. It
// remains until dismissed, and dismissing it also clears the timer entry.
TEST_F(PelyxToastCenterTests, AFailingSleepLeavesItsToastUntilDismissed) {
    auto center = makeCenter(3, [](fnd::Duration) { return PelyxToastSleep::failing(); });
    center->show(toast("a", 2s));
    clock.advance(1min);
    EXPECT_EQ(idsOf(*center), std::vector<std::string>{"a"});
    EXPECT_TRUE(center->hasTimer("a"));  // the failed timer keeps its entry until the toast leaves
    center->dismiss("a");
    EXPECT_TRUE(center->toasts().empty());
    EXPECT_EQ(center->timerCount(), 0u);
}

// The handler records the ids it sees, which shows the order: "undo" has already left the list
// when its handler runs. A handler may therefore change the centre without meeting its own toast.
TEST_F(PelyxToastCenterTests, PerformActionDismissesBeforeRunningTheHandler) {
    auto center = makeCenter();
    std::vector<std::string> seenByHandler;
    int runs = 0;
    center->show(PelyxToast("Deleted", {.id = "undo", .action = PelyxToastAction("Undo", [&] {
                                                          ++runs;
                                                          seenByHandler = idsOf(*center);
                                                      })}));
    center->show(toast("plain"));
    center->show(toast("other"));

    // An unknown id neither removes a toast nor runs a handler.
    center->performAction("missing");
    EXPECT_EQ(center->toasts().size(), 3u);

    center->performAction("undo");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seenByHandler, (std::vector<std::string>{"plain", "other"}));
    EXPECT_FALSE(center->hasTimer("undo"));

    // A toast without an action is still dismissed; there is simply no handler to run, so the
    // count stays at 1.
    center->performAction("plain");
    EXPECT_EQ(idsOf(*center), std::vector<std::string>{"other"});
    EXPECT_EQ(runs, 1);
}

// A dismissal that finds nothing must not notify observers, and must leave the other toast's timer
// running.
TEST_F(PelyxToastCenterTests, DismissingAnUnknownIdChangesNothing) {
    auto center = makeCenter();
    center->show(toast("a"));
    const auto notificationsBefore = center->notificationCount();
    center->dismiss("b");
    EXPECT_EQ(center->notificationCount(), notificationsBefore);
    EXPECT_EQ(idsOf(*center), std::vector<std::string>{"a"});
    EXPECT_TRUE(center->hasTimer("a"));
}

TEST_F(PelyxToastCenterTests, DismissAllCancelsEveryTimer) {
    auto center = makeCenter(3, [](fnd::Duration duration) { return PelyxToastSleep::ignoringCancellation(duration); });
    center->show(toast("a", 2s));
    center->show(toast("b", 3s));
    center->dismissAll();
    EXPECT_TRUE(center->toasts().empty());
    EXPECT_EQ(center->timerCount(), 0u);

    // A toast shown again under an old id must not be expired by the old timers.
    center->show(toast("a", 10s));
    // The old timers would have ended at 2 and 3 seconds. Stopping at 9, one second before the new
    // toast is due, shows that neither of them removed it.
    clock.advance(9s);
    EXPECT_EQ(idsOf(*center), std::vector<std::string>{"a"});
}

// Empty text is not filtered out: the toast takes a place in the list and an empty string is
// announced.
TEST_F(PelyxToastCenterTests, EmptyToastsAreShownAndAnnouncedAsEmptyText) {
    auto center = makeCenter();
    center->show(PelyxToast("", {.title = ""}));
    EXPECT_EQ(center->toasts().size(), 1u);
    EXPECT_EQ(announcements, std::vector<std::string>{""});
}

TEST_F(PelyxToastCenterTests, ShowWithSymbolMakesAFourSecondToast) {
    auto center = makeCenter();
    // The returned id is the one handle the caller gets for dismissing a toast made this way.
    std::string id = center->show("Copied", "doc.on.doc");
    ASSERT_EQ(center->toasts().size(), 1u);
    const PelyxToast& shown = center->toasts().front();
    EXPECT_EQ(shown.id(), id);
    EXPECT_EQ(shown.systemImage(), "doc.on.doc");
    EXPECT_EQ(shown.duration(), fnd::Duration(4s));
    EXPECT_FALSE(shown.title().has_value());
}

TEST_F(PelyxToastCenterTests, TimersOutlivingTheirCentreEndQuietly) {
    auto center = makeCenter();
    center->show(toast("a", 2s));
    center->show(toast("b", 3s));
    // Destroys the centre while both timers are pending; they fall due at 2 and 3 seconds, inside
    // the advance below.
    center.reset();
    clock.advance(5s);  // would touch a destroyed centre if the timers held it
    SUCCEED();
}
