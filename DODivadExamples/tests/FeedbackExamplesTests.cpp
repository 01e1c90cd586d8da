// The alert, banner, badge, progress and toast examples, driven as a person would: choosing
// in dialogs, acting on and dismissing banners, stepping an unread count past its maximum,
// advancing, cancelling and restarting an upload, and showing, replacing, undoing and
// outliving toasts on the virtual clock.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadExamples/PelyxAlertExample.h"
#include "DODivadExamples/PelyxBadgeExample.h"
#include "DODivadExamples/PelyxBannerExample.h"
#include "DODivadExamples/PelyxProgressExample.h"
#include "DODivadExamples/PelyxToastExample.h"
#include "DODivadExamples/tests/support/ExampleTestSupport.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Text.h"

namespace {

using namespace std::chrono_literals;

// Words the kit supplies are fetched by key, so a rewording there reaches screen and test
// together. Words the examples write themselves are spelled out in these tests and must be changed
// in both places.
std::string kitText(PelyxL10n::Key key) { return PelyxL10n::string(key); }

// --- Alerts

const std::string nothingChosen = "Nothing chosen yet";

// The missing cancel button is checked while the alert is still open, since after the tap on OK
// the check would hold for any alert. Closing must leave the initial status text, so it counts as
// no choice.
TEST(AlertExample, TheInformationAlertClosesWithTheKitsOwnButtonAndChoosesNothing) {
    auto host = example_test::host(PelyxAlertExample());
    host->find(ui::byLabel("Show information")).tap();
    EXPECT_TRUE(host->find(ui::byText("Export finished")).exists());
    EXPECT_TRUE(host->find(ui::byText("The sample file was written to Documents.")).exists());
    EXPECT_FALSE(host->find(ui::byLabel(kitText(PelyxL10n::Key::cancel))).exists());
    host->find(ui::byLabel(kitText(PelyxL10n::Key::ok))).tap();
    EXPECT_FALSE(host->find(ui::byText("Export finished")).exists());
    EXPECT_TRUE(host->find(ui::byText(nothingChosen)).exists());
}

TEST(AlertExample, EachChoiceOfTheUnsavedChangesAlertIsShownUnderTheButtons) {
    // Pairs the button to press with the text it must leave behind. Cancel carries the kit's label
    // but reports an outcome here, unlike the cancel button of the delete confirmation, which
    // leaves the last outcome standing.
    const std::vector<std::pair<std::string, std::string>> choices{
        {"Save", "Saved"}, {"Discard", "Discarded"}, {kitText(PelyxL10n::Key::cancel), "Cancelled"}};
    for (const auto& [button, outcome] : choices) {
        SCOPED_TRACE(button);
        auto host = example_test::host(PelyxAlertExample());
        host->find(ui::byLabel("Unsaved changes…")).tap();
        EXPECT_TRUE(host->find(ui::byText("Save changes?")).exists());
        EXPECT_TRUE(host->find(ui::byText("Your edits to “Budget 2027” will be lost otherwise.")).exists());
        host->find(ui::byLabel(button)).tap();
        EXPECT_FALSE(host->find(ui::byText("Save changes?")).exists());
        EXPECT_TRUE(host->find(ui::byText(outcome)).exists());
    }
}

TEST(AlertExample, TheDeleteConfirmationDeletesOrKeepsTheLastOutcome) {
    auto host = example_test::host(PelyxAlertExample());
    // An outcome is set first because, from the initial state, a cancel that resets the outcome
    // would look the same as one that leaves it alone.
    host->find(ui::byLabel("Unsaved changes…")).tap();
    host->find(ui::byLabel("Discard")).tap();

    host->find(ui::byLabel("Delete draft…")).tap();
    EXPECT_TRUE(host->find(ui::byText("Delete this draft?")).exists());
    host->find(ui::byLabel(kitText(PelyxL10n::Key::cancel))).tap();
    EXPECT_FALSE(host->find(ui::byText("Delete this draft?")).exists());
    EXPECT_TRUE(host->find(ui::byText("Discarded")).exists()) << "the kit's cancel button chooses nothing";

    host->find(ui::byLabel("Delete draft…")).tap();
    // The label without the ellipsis is the confirming button inside the alert; the one with it
    // opens the alert.
    host->find(ui::byLabel("Delete draft")).tap();
    EXPECT_TRUE(host->find(ui::byText("Deleted")).exists());
}

// --- Banners

const std::string warningTitle = "Your card expires soon";

TEST(BannerExample, ShowsFourSeveritiesWithTheFirstAttempt) {
    auto host = example_test::host(PelyxBannerExample());
    for (const char* text :
         {"Maintenance on Sunday", "The sample service will be read-only from 2:00 to 4:00.", "Payment received",
          "Your card expires soon", "Synchronisation failed (attempt 1)", "The server did not answer."})
        EXPECT_TRUE(host->find(ui::byText(text)).exists()) << text;
    // Only the warning can be dismissed.
    EXPECT_EQ(host->count(ui::byLabel(kitText(PelyxL10n::Key::dismiss))), 1u);
}

TEST(BannerExample, TheWarningLeavesByItsActionOrItsDismissButtonForGood) {
    for (const std::string& control : {std::string("Update card"), kitText(PelyxL10n::Key::dismiss)}) {
        SCOPED_TRACE(control);
        auto host = example_test::host(PelyxBannerExample());
        host->find(ui::byLabel(control)).tap();
        EXPECT_FALSE(host->find(ui::byText(warningTitle)).exists());
        EXPECT_FALSE(host->find(ui::byLabel("Update card")).exists());
        // Retry changes another banner and so makes the screen show something new. The warning
        // must stay away through that; a removal that lasted only until the next change would fail
        // here.
        host->find(ui::byLabel("Retry")).tap();
        EXPECT_FALSE(host->find(ui::byText(warningTitle)).exists());
        EXPECT_TRUE(host->find(ui::byText("Payment received")).exists());
    }
}

TEST(BannerExample, EachRetryRaisesTheAttemptInTheErrorTitle) {
    auto host = example_test::host(PelyxBannerExample());
    host->find(ui::byLabel("Retry")).tap();
    EXPECT_TRUE(host->find(ui::byText("Synchronisation failed (attempt 2)")).exists());
    host->find(ui::byLabel("Retry")).tap();
    EXPECT_TRUE(host->find(ui::byText("Synchronisation failed (attempt 3)")).exists());
    EXPECT_FALSE(host->find(ui::byText("Synchronisation failed (attempt 2)")).exists());
}

// --- Badges

std::string countLabel(long long count) { return PelyxL10n::format(PelyxL10n::Key::badgeCount, {count}); }

// The expected texts give the step: 7 + 31 = 38, 38 + 31 = 69, 69 + 31 = 100. The last is past the
// badge's maximum of 99 and is shown as 99+, and both badges must change together at each step.
TEST(BadgeExample, TheUnreadCountFollowsTheStepperIntoTheOverflowForm) {
    auto host = example_test::host(PelyxBadgeExample());
    EXPECT_EQ(host->count(ui::byText("7")), 2u) << "the inbox row and the bell";
    const ui::TestElement stepper = host->find(ui::byLabel("Unread"));
    const std::vector<std::string> shown{"38", "69", "99+"};
    for (const std::string& text : shown) {
        stepper.increment();
        EXPECT_EQ(host->count(ui::byText(text)), 2u) << text;
    }
    EXPECT_FALSE(host->find(ui::byText("100")).exists());
    EXPECT_EQ(host->count(ui::byLabel(PelyxL10n::format(PelyxL10n::Key::badgeMoreThan, {99LL}))), 2u);
}

TEST(BadgeExample, CountsBelowOneHideBothUnreadBadgesButNotTheZeroBadge) {
    auto host = example_test::host(PelyxBadgeExample());
    EXPECT_EQ(host->count(ui::byText("0")), 1u);
    // A full step down from 7 would give -24, yet one step up afterwards gives 30. That fits a
    // count held at -1, since -1 + 31 = 30. The count is then below one, which hides both unread
    // badges.
    host->find(ui::byLabel("Unread")).decrement();
    EXPECT_FALSE(host->find(ui::byLabel(countLabel(7))).exists());
    // A minus can be written as the ASCII hyphen or as the sign U+2212, so both spellings are
    // ruled out.
    EXPECT_FALSE(host->find(ui::byText("-1")).exists());
    EXPECT_FALSE(host->find(ui::byText("−1")).exists());
    EXPECT_EQ(host->count(ui::byLabel(countLabel(0))), 1u) << "the second row shows zero";
    host->find(ui::byLabel("Unread")).increment();
    EXPECT_EQ(host->count(ui::byText("30")), 2u);
}

TEST(BadgeExample, ShowsTextsAndStatusesAndNamesTheBell) {
    auto host = example_test::host(PelyxBadgeExample());
    for (const char* text : {"New", "Beta", "−12 %", "Paid", "Due soon", "Draft", "Inbox"})
        EXPECT_TRUE(host->find(ui::byText(text)).exists()) << text;
    EXPECT_EQ(host->count(ui::byLabel("Online")), 2u);
    for (const char* status : {"Degraded", "Offline", "Unknown"})
        EXPECT_TRUE(host->find(ui::byLabel(status)).exists()) << status;
    EXPECT_TRUE(host->find(ui::byLabel("Notifications")).exists());
    EXPECT_TRUE(host->find(ui::bySymbol("bell")).exists());
    EXPECT_EQ(host->count(ui::byLabel(countLabel(7))), 2u);
}

// --- Progress

const std::string uploading = "Uploading sample.pdf";

std::string percent(long long value) { return PelyxL10n::format(PelyxL10n::Key::progressPercent, {value}); }

TEST(ProgressExample, AddingFillsTheUploadToAllOfItAndRestartEmptiesIt) {
    auto host = example_test::host(PelyxProgressExample());
    EXPECT_EQ(host->find(ui::byLabel(uploading)).value(), percent(25));
    // Each 30 MB moves the bar by 25 points, which makes the whole 120 MB and the start 30 MB.
    // Three presses reach 100 percent; the fourth would make 150 of 120 MB and must leave the bar
    // full.
    const std::vector<long long> shares{50, 75, 100, 100};
    for (const long long share : shares) {
        host->find(ui::byLabel("Add 30 MB")).tap();
        EXPECT_EQ(host->find(ui::byLabel(uploading)).value(), percent(share));
    }
    host->find(ui::byLabel("Restart")).tap();
    EXPECT_EQ(host->find(ui::byLabel(uploading)).value(), percent(0));
}

TEST(ProgressExample, CancellingHidesTheUploadUntilRestart) {
    auto host = example_test::host(PelyxProgressExample());
    host->find(ui::byLabel(kitText(PelyxL10n::Key::cancel))).tap();
    EXPECT_TRUE(host->find(ui::byText("Upload cancelled")).exists());
    EXPECT_FALSE(host->find(ui::byLabel(uploading)).exists());
    // Adding while cancelled must not bring the upload back. Restart does, and from 0, so neither
    // the 25 percent from before nor the 30 MB added meanwhile is carried over.
    host->find(ui::byLabel("Add 30 MB")).tap();
    EXPECT_TRUE(host->find(ui::byText("Upload cancelled")).exists());
    host->find(ui::byLabel("Restart")).tap();
    EXPECT_FALSE(host->find(ui::byText("Upload cancelled")).exists());
    EXPECT_EQ(host->find(ui::byLabel(uploading)).value(), percent(0));
}

TEST(ProgressExample, FixedSharesStepsAndIndeterminateViewsNeverChange) {
    auto host = example_test::host(PelyxProgressExample());
    // Reads six values afresh on each call, in a fixed order: places 0 to 4 follow the labels of
    // the loop and place 5 is the view labelled with the kit's loading text. The checks below go
    // by place, so a label added in the middle would shift them.
    const auto values = [&] {
        std::vector<std::string> read;
        for (const char* label : {"Storage used", "Storage", "Battery", "Shipping address", "Connecting"})
            read.push_back(host->find(ui::byLabel(label)).value());
        read.push_back(host->find(ui::byLabel(kitText(PelyxL10n::Key::loading))).value());
        return read;
    };
    const std::vector<std::string> before = values();
    EXPECT_EQ(before[0], percent(82));
    EXPECT_EQ(before[1], percent(82));
    EXPECT_EQ(before[2], percent(46));
    EXPECT_EQ(before[3], percent(50));
    EXPECT_TRUE(host->find(ui::byText("2 / 4")).exists());
    // An indeterminate view has no share to tell, so its value is the loading text in place of a
    // percentage.
    EXPECT_EQ(before[4], kitText(PelyxL10n::Key::loading));
    // Two causes of change are tried before the second reading: a press that alters the upload on
    // the same screen, and ten seconds of passing time.
    host->find(ui::byLabel("Add 30 MB")).tap();
    host->advance(10s);
    EXPECT_EQ(values(), before);
}

// --- Toasts

std::string onScreen(long long count) { return std::to_string(count) + " toasts on screen"; }

// Presses fall at 0, 1 and 2 s, and the loop ends at 3 s. The third toast is due to leave at 2 + 4
// = 6 s: it is still there at 5.9 s and gone by the check at 7.1 s. Had the time not restarted,
// the toast would have left 4 s after the first press, before the check at 5.9 s.
TEST(ToastExample, SavingAgainReplacesTheToastAndRestartsItsFourSeconds) {
    auto host = example_test::host(PelyxToastExample());
    EXPECT_TRUE(host->find(ui::byText(onScreen(0))).exists());
    for (int press = 0; press < 3; ++press) {
        host->find(ui::byLabel("Save draft")).tap();
        host->advance(1s);
    }
    EXPECT_TRUE(host->find(ui::byText("Draft saved (3)")).exists());
    EXPECT_FALSE(host->find(ui::byText("Draft saved (2)")).exists());
    EXPECT_TRUE(host->find(ui::byText(onScreen(1))).exists());
    host->advance(2.9s);
    EXPECT_TRUE(host->find(ui::byText("Draft saved (3)")).exists());
    host->advance(0.2s);
    host->advance(1s);
    EXPECT_FALSE(host->find(ui::byText("Draft saved (3)")).exists());
    EXPECT_TRUE(host->find(ui::byText(onScreen(0))).exists());
}

TEST(ToastExample, TheOfflineNoticeStaysUntilThreeNewerToastsPushItOut) {
    auto host = example_test::host(PelyxToastExample());
    host->find(ui::byLabel("Show offline notice")).tap();
    EXPECT_EQ(host->announcements().back().text, "Connection, You are offline");
    host->advance(60s);
    EXPECT_TRUE(host->find(ui::byText("You are offline")).exists());
    host->find(ui::byLabel("Show offline notice")).tap();
    EXPECT_TRUE(host->find(ui::byText(onScreen(1))).exists()) << "shown again, it replaces itself";

    // With the notice already up, the third deletion would make four toasts where three is the
    // limit, so the oldest has to go. Deletions do not replace one another as a repeated notice or
    // saved draft does, hence three equal texts.
    for (int press = 0; press < 3; ++press) host->find(ui::byLabel("Delete message")).tap();
    host->advance(1s);
    EXPECT_FALSE(host->find(ui::byText("You are offline")).exists());
    EXPECT_EQ(host->count(ui::byText("Message deleted")), 3u);
    EXPECT_TRUE(host->find(ui::byText(onScreen(3))).exists());
    // Seven seconds after the deletions their toasts have run out. The count of 0 also shows that
    // the notice was removed for good and does not return once there is room.
    host->advance(6s);
    EXPECT_FALSE(host->find(ui::byText("Message deleted")).exists());
    EXPECT_TRUE(host->find(ui::byText(onScreen(0))).exists());
}

TEST(ToastExample, UndoRemovesItsToastAtOnceAndSaysTheMessageIsRestored) {
    auto host = example_test::host(PelyxToastExample());
    host->find(ui::byLabel("Delete message")).tap();
    host->find(ui::byLabel("Delete message")).tap();
    host->advance(1s);
    // Two toasts offer Undo, and one press must take away just one. No time is advanced before the
    // checks, so the removal cannot be the work of the toast's own timer.
    host->find(ui::byLabel("Undo")).tap();
    EXPECT_EQ(host->count(ui::byText("Message deleted")), 1u);
    EXPECT_TRUE(host->find(ui::byText("Message restored")).exists());
    // The ten seconds also outlast the remaining toast, so the count of 1 after the next deletion
    // stands for the new toast alone.
    host->advance(10s);
    EXPECT_TRUE(host->find(ui::byText("Message restored")).exists()) << "until the next deletion";
    host->find(ui::byLabel("Delete message")).tap();
    EXPECT_TRUE(host->find(ui::byText(onScreen(1))).exists());
}

TEST(ToastExample, DismissAllEmptiesTheQueueAndItsTimers) {
    auto host = example_test::host(PelyxToastExample());
    host->find(ui::byLabel("Save draft")).tap();
    host->find(ui::byLabel("Show offline notice")).tap();
    host->find(ui::byLabel("Delete message")).tap();
    EXPECT_TRUE(host->find(ui::byText(onScreen(3))).exists());
    // Only one second passes after this press, less than the saved draft's four, and the notice
    // has been seen to outlast a minute. The empty screen is therefore owed to the button and not
    // to timers running out.
    host->find(ui::byLabel("Dismiss all")).tap();
    host->advance(1s);
    EXPECT_TRUE(host->find(ui::byText(onScreen(0))).exists());
    EXPECT_FALSE(host->find(ui::byText("You are offline")).exists());
    host->find(ui::byLabel("Save draft")).tap();
    EXPECT_TRUE(host->find(ui::byText("Draft saved (2)")).exists()) << "the count survives the queue";
}

// --- Every screen

// Each screen, made anew, starts from its initial state, and two screens never share a change.
using example_test::IndependenceCase;

class FeedbackExampleIndependence : public ::testing::TestWithParam<IndependenceCase> {};

TEST_P(FeedbackExampleIndependence, ScreensKeepTheirOwnStateAndStartAfreshWhenShownAgain) {
    example_test::expectIndependent(GetParam());
}

// Each row holds a name, a way to make the screen, an act that changes it and a question that is
// true of the initial state. The act must turn the answer to false, or the row proves nothing: an
// increment takes 7 to 38, so no two badges show 7, and adding 30 MB takes 25 percent to 50.
const IndependenceCase feedbackIndependenceCases[] = {
    {"Alert", [] { return ui::View(PelyxAlertExample()); },
     [](ui::TestHost& host) {
         host.find(ui::byLabel("Unsaved changes…")).tap();
         host.find(ui::byLabel("Save")).tap();
     },
     [](ui::TestHost& host) { return host.find(ui::byText(nothingChosen)).exists(); }},
    {"Banner", [] { return ui::View(PelyxBannerExample()); },
     [](ui::TestHost& host) { host.find(ui::byLabel("Update card")).tap(); },
     [](ui::TestHost& host) { return host.find(ui::byText(warningTitle)).exists(); }},
    {"Badge", [] { return ui::View(PelyxBadgeExample()); },
     [](ui::TestHost& host) { host.find(ui::byLabel("Unread")).increment(); },
     [](ui::TestHost& host) { return host.count(ui::byText("7")) == 2; }},
    {"Progress", [] { return ui::View(PelyxProgressExample()); },
     [](ui::TestHost& host) { host.find(ui::byLabel("Add 30 MB")).tap(); },
     [](ui::TestHost& host) { return host.find(ui::byLabel(uploading)).value() == percent(25); }},
    {"Toast", [] { return ui::View(PelyxToastExample()); },
     [](ui::TestHost& host) { host.find(ui::byLabel("Show offline notice")).tap(); },
     [](ui::TestHost& host) { return host.find(ui::byText(onScreen(0))).exists(); }},
};

// The row's name becomes the last part of the test's name, so it must be unique in the table and
// made of letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Screens, FeedbackExampleIndependence, ::testing::ValuesIn(feedbackIndependenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen as a window shows it, over the window's background.
ui::View inFeedbackWindow(const ui::View& screen) {
    // The frame comes first so that the background covers the enlarged area; the other way round
    // it would fill only the screen's own size.
    return screen.frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity}).background(ui::Color::windowBackground);
}

TEST(FeedbackExampleScreenshots, LightAndDark) {
    example_test::screenshots(inFeedbackWindow(PelyxAlertExample()), "alert", {.size = {600, 400}});
    example_test::screenshots(inFeedbackWindow(PelyxAlertExample()), "alert-unsaved-changes", {.size = {600, 400}},
                              [](ui::TestHost& host) { host.find(ui::byLabel("Unsaved changes…")).tap(); });
    example_test::screenshots(inFeedbackWindow(PelyxBannerExample()), "banner", {.size = {640, 480}});
    example_test::screenshots(inFeedbackWindow(PelyxBadgeExample()), "badge", {.size = {520, 380}});
    example_test::screenshots(inFeedbackWindow(PelyxProgressExample()), "progress", {.size = {520, 560}});
    example_test::screenshots(inFeedbackWindow(PelyxToastExample()), "toast", {.size = {600, 720}},
                              [](ui::TestHost& host) {
                                  // Three toasts are as many as fit on screen at once, so a fourth
                                  // added here would push the notice out of the picture.
                                  host.find(ui::byLabel("Show offline notice")).tap();
                                  host.find(ui::byLabel("Save draft")).tap();
                                  host.find(ui::byLabel("Delete message")).tap();
                                  host.advance(1s);
                              });
}

// The walk acts on what each control opens as well, and reports a screen that does not come to
// rest. The name given here starts its messages, so it tells which screen failed.
TEST(FeedbackExampleWalks, EveryControlCanBePressed) {
    example_test::walk(PelyxAlertExample(), {.name = "alert"});
    example_test::walk(PelyxBannerExample(), {.name = "banner"});
    example_test::walk(PelyxBadgeExample(), {.name = "badge"});
    // The indeterminate bar and circle move for as long as they are shown.
    example_test::walk(PelyxProgressExample(), {.name = "progress", .movesForever = true});
    example_test::walk(PelyxToastExample(), {.name = "toast"});
}

}  // namespace
