/*
 * Mounts the feedback previews in a test host and checks what a person would see and can do there.
 * A test gets its host from preview, which shows a builder's variant with some fields changed, or
 * from editable, which adds a button that applies a further change later. It then finds elements
 * by text, label or symbol, taps them and compares counts, frames, fonts and colours. Time moves
 * through advance on the host's own clock, so lifetimes of seconds or minutes are tested by
 * stepping just before and just after them.
 */
#include <gtest/gtest.h>

#include "DODivadComponents/PelyxBadgeFormatter.h"
#include "DODivadCore/PelyxL10n.h"
#include "PelyxStudioKit/Descriptors/Feedback/FeedbackDescriptors.h"
#include "support/DescriptorTestSupport.h"
#include "support/EnglishTextsTest.h"

namespace feedback_previews_tests {

namespace {

using namespace std::chrono_literals;
using descriptor_test::valuesOf;
using V = InspectorValue;
using FeedbackPreviewsTests = EnglishTextsTest;

// The caller owns the host, and two hosts may be alive together when a test compares layouts. An
// options argument replaces the default as a whole, so a caller that sets another option has to
// give the size again.
std::unique_ptr<ui::TestHost> preview(DescriptorBuilder builder, const std::string& variant = "",
                                      const InspectorValueMap& changes = {},
                                      const descriptor_test::HostOptions& options = {.size = {800, 700}}) {
    return descriptor_test::previewHost(builder, variant, changes, options);
}

// The preview with an "Apply change" button that edits its values as the inspector would.
std::unique_ptr<ui::TestHost> editable(DescriptorBuilder builder, const InspectorValueMap& change,
                                       const std::string& variant = "", const InspectorValueMap& start = {}) {
    const ComponentDescriptor descriptor = builder();
    // The start values are laid over the variant before the preview is mounted, while the change
    // is held back until "Apply change" is tapped. That gap lets a test bring the preview into
    // some state first and then see what an edit does to it.
    return descriptor_test::host(
        descriptor_test::editablePreview(descriptor, valuesOf(descriptor, variant, start), change),
        {.size = {800, 800}});
}

// --- Toast --------------------------------------------------------------------------------------

TEST_F(FeedbackPreviewsTests, ToastIsShownFromTheStartAndSaveDraftShowsItWithItsLifetime) {
    auto shown = preview(&FeedbackDescriptors::toast);
    // A second passes before the first look, and after later taps, so that the toast has had time
    // to come or go.
    shown->advance(1s);
    EXPECT_TRUE(shown->find(ui::byText("Saved to Drafts")).exists());
    EXPECT_TRUE(shown->find(ui::bySymbol("checkmark.circle")).exists());
    EXPECT_TRUE(shown->find(ui::byLabel("Undo")).exists());
    // The first toast waits for the person looking at the preview.
    shown->advance(60s);
    EXPECT_TRUE(shown->find(ui::byText("Saved to Drafts")).exists());

    // "Save draft" replaces it with the timed toast: 6 seconds with an action.
    shown->find(ui::byLabel("Save draft")).tap();
    // Five seconds is still inside the six-second lifetime and two more make seven, just past it.
    // The count of exactly one also shows that the timed toast took the place of the waiting one
    // instead of joining it.
    shown->advance(5s);
    EXPECT_EQ(shown->count(ui::byText("Saved to Drafts")), 1u);
    shown->advance(2s);
    EXPECT_FALSE(shown->find(ui::byText("Saved to Drafts")).exists());

    // Its action dismisses it too.
    shown->find(ui::byLabel("Save draft")).tap();
    // Undo is tapped after one second and the check follows one second later. At two seconds the
    // timer cannot have run out, so only the action can have removed the toast.
    shown->advance(1s);
    shown->find(ui::byLabel("Undo")).tap();
    shown->advance(1s);
    EXPECT_FALSE(shown->find(ui::byText("Saved to Drafts")).exists());
}

TEST_F(FeedbackPreviewsTests, PersistentToastWithAnActionNeverExpires) {
    auto shown = preview(&FeedbackDescriptors::toast, "persistent", {{"action", V::bool_(true)}});
    // The toast shown at the start waits anyway and would prove nothing. "Save draft" shows it the
    // way that normally sets a lifetime, and five minutes is far beyond the six seconds a timed
    // toast with an action gets.
    shown->find(ui::byLabel("Save draft")).tap();
    shown->advance(5min);
    EXPECT_TRUE(shown->find(ui::byText("You are offline")).exists());
    EXPECT_TRUE(shown->find(ui::byText("Connection")).exists());
    EXPECT_TRUE(shown->find(ui::bySymbol("wifi.slash")).exists());
    EXPECT_TRUE(shown->find(ui::byLabel("Undo")).exists());
}

TEST_F(FeedbackPreviewsTests, TopPlacementMovesTheToastAboveTheDraftsAndLowersTheHeader) {
    // Holds plain rectangles, so the positions can still be compared after the host they were read
    // from is gone.
    struct Frames {
        ui::Rect header, lastRow, toast;
    };
    // One host at a time: the toasts' timers run on the clock of the host being advanced.
    const auto framesOf = [](const std::string& variant) {
        // The host is destroyed when the lambda returns, before the next variant is mounted.
        auto shown = preview(&FeedbackDescriptors::toast, variant);
        shown->advance(1s);
        return Frames{shown->find(ui::byText("Drafts")).frame(), shown->find(ui::byText("Lease renewal")).frame(),
                      shown->find(ui::byText("Saved to Drafts")).frame()};
    };
    const Frames bottom = framesOf("");
    const Frames top = framesOf("top");
    // The header is expected 84 - 18 = 66 lower with the toast on top, give or take 1. Comparing
    // the two variants keeps the check independent of where the scene itself begins.
    EXPECT_NEAR(top.header.minY() - bottom.header.minY(), 84 - 18, 1);
    // Y grows downwards: the bottom toast starts below the end of the last row, and the top toast
    // ends above the start of the header.
    EXPECT_GT(bottom.toast.minY(), bottom.lastRow.maxY());
    EXPECT_LT(top.toast.maxY(), top.header.minY());
}

TEST_F(FeedbackPreviewsTests, AnyEditReplacesTheToastOnScreenByTheEditedOne) {
    // The change touches the message, the symbol and the action together, so a leftover of the old
    // toast would show up in at least one of the checks below.
    auto shown =
        editable(&FeedbackDescriptors::toast,
                 {{"message", V::text("Moved to Archive")}, {"symbol", V::text("")}, {"action", V::bool_(false)}});
    shown->advance(1s);
    // This puts a timed toast on screen, so its six-second timer is still running when the edit
    // arrives. The checks end 31 seconds after the edit, long after that timer would have fired.
    shown->find(ui::byLabel("Save draft")).tap();
    shown->find(ui::byLabel("Apply change")).tap();
    shown->advance(1s);
    EXPECT_FALSE(shown->find(ui::byText("Saved to Drafts")).exists());
    EXPECT_TRUE(shown->find(ui::byText("Moved to Archive")).exists());
    EXPECT_FALSE(shown->find(ui::bySymbol("checkmark.circle")).exists());
    EXPECT_FALSE(shown->find(ui::byLabel("Undo")).exists());
    // The edited toast waits like the first one did: the old timer does not take it away.
    shown->advance(30s);
    EXPECT_TRUE(shown->find(ui::byText("Moved to Archive")).exists());
}

// --- Alert --------------------------------------------------------------------------------------

TEST_F(FeedbackPreviewsTests, InlineDialogDrawsTheButtonsTheKitWouldShowInItsOrder) {
    // The kit supplies these two labels itself, so they are looked up by key instead of being
    // spelled out like the descriptor's own texts.
    const std::string ok = PelyxL10n::string(PelyxL10n::Key::ok);
    const std::string cancel = PelyxL10n::string(PelyxL10n::Key::cancel);

    // A destructive button gets a Cancel button beside it, drawn first.
    auto destructive = preview(&FeedbackDescriptors::alert);
    const ui::Rect cancelPill = destructive->find(ui::byText(cancel)).frame();
    const ui::Rect deletePill = destructive->find(ui::byText("Delete")).frame();
    // Matching vertical centres mean that both pills share a row; Cancel then has to end before
    // Delete begins.
    EXPECT_NEAR(cancelPill.midY(), deletePill.midY(), 1);
    EXPECT_LT(cancelPill.maxX(), deletePill.minX());
    EXPECT_EQ(destructive->find(ui::byText("Delete")).foregroundColor().hex(),
              descriptor_test::roleHex(PelyxColorToken::destructive));
    EXPECT_TRUE(destructive->find(ui::byLabel("Inline drawing of the dialog")).exists());

    // Three buttons are stacked, the default one emphasised.
    auto save = preview(&FeedbackDescriptors::alert, "unsaved");
    const ui::Rect savePill = save->find(ui::byText("Save")).frame();
    const ui::Rect discardPill = save->find(ui::byText("Discard")).frame();
    const ui::Rect lastPill = save->find(ui::byText(cancel)).frame();
    EXPECT_LT(savePill.maxY(), discardPill.minY());
    EXPECT_LT(discardPill.maxY(), lastPill.minY());
    // Weight alone does not single out the default button: Cancel is drawn at 600 just like Save,
    // and only Discard has the lighter 500. Discard is told apart by the destructive colour as
    // well.
    EXPECT_EQ(save->find(ui::byText("Save")).font().weight, 600);
    EXPECT_EQ(save->find(ui::byText("Discard")).font().weight, 500);
    EXPECT_EQ(save->find(ui::byText(cancel)).font().weight, 600);
    EXPECT_EQ(save->find(ui::byText("Discard")).foregroundColor().hex(),
              descriptor_test::roleHex(PelyxColorToken::destructive));

    // Without buttons the kit's OK button is the only, emphasised one.
    auto alone = preview(&FeedbackDescriptors::alert, "ok", {{"message", V::text("")}});
    EXPECT_EQ(alone->find(ui::byText(ok)).font().weight, 600);
    EXPECT_FALSE(alone->find(ui::byText(cancel)).exists());
    EXPECT_FALSE(alone->find(ui::byText("The file was written to Documents.")).exists());
}

// The same draft question is drawn in both forms and the drawings are compared. The alert stays a
// narrow card of at most 300, while the confirmation takes more than half of the 800 wide host and
// reaches further down. The button order differs too: here Delete stands above Cancel, whereas the
// alert draws Cancel first.
TEST_F(FeedbackPreviewsTests, ConfirmationDialogSpansTheSceneAtItsBottom) {
    auto alert = preview(&FeedbackDescriptors::alert);
    auto confirmation = preview(&FeedbackDescriptors::alert, "confirmation");
    EXPECT_TRUE(confirmation->find(ui::byLabel("Present the real dialog")).exists());
    EXPECT_TRUE(alert->find(ui::byLabel("Present the real alert")).exists());
    const ui::Rect drawnAlert = alert->find(ui::byLabel("Inline drawing of the dialog")).frame();
    const ui::Rect drawnConfirmation = confirmation->find(ui::byLabel("Inline drawing of the dialog")).frame();
    EXPECT_LE(drawnAlert.width(), 300);
    EXPECT_GT(drawnConfirmation.width(), 400);
    EXPECT_GT(drawnConfirmation.maxY(), drawnAlert.maxY());
    // Stacked, even with only two buttons.
    EXPECT_LT(confirmation->find(ui::byText("Delete")).frame().maxY(),
              confirmation->find(ui::byText(PelyxL10n::string(PelyxL10n::Key::cancel))).frame().minY());
}

TEST_F(FeedbackPreviewsTests, RealDialogOpensFromTheButtonAndClosesByItsOwnButtons) {
    // Both forms go through the same steps; only the label of the button that opens the dialog
    // differs.
    for (const std::string variant : {"", "confirmation"}) {
        auto shown = preview(&FeedbackDescriptors::alert, variant);
        // The inline drawing already shows the title once. A count of two therefore means that the
        // real dialog is open, and a return to one that it has closed while the drawing stayed.
        EXPECT_EQ(shown->count(ui::byText("Delete this draft?")), 1u) << variant;
        shown->find(ui::byLabel(variant.empty() ? "Present the real alert" : "Present the real dialog")).tap();
        EXPECT_EQ(shown->count(ui::byText("Delete this draft?")), 2u) << variant;
        // The drawn pills are a picture: the only Delete button is the real dialog's.
        ASSERT_EQ(shown->count(ui::byLabel("Delete")), 1u) << variant;
        // The ASSERT above stops the test unless exactly one element has this label, so the tap
        // cannot land on anything but the real button.
        shown->find(ui::byLabel("Delete")).tap();
        EXPECT_EQ(shown->count(ui::byText("Delete this draft?")), 1u) << variant;
        // It opens again, and Escape closes it.
        shown->find(ui::byLabel(variant.empty() ? "Present the real alert" : "Present the real dialog")).tap();
        shown->dismissPresentation();
        EXPECT_EQ(shown->count(ui::byText("Delete this draft?")), 1u) << variant;
    }
}

// --- Banner -------------------------------------------------------------------------------------

TEST_F(FeedbackPreviewsTests, BannerIsFollowedByTheOtherSeverities) {
    // The samples leave out the severity of the live banner: with an information banner the sample
    // "A new version is available" is missing and the other three are there.
    auto information = preview(&FeedbackDescriptors::banner);
    EXPECT_TRUE(information->find(ui::byText("Maintenance on Sunday")).exists());
    EXPECT_FALSE(information->find(ui::byText("A new version is available")).exists());
    for (const char* sample : {"Payment received", "Your card expires soon", "Synchronisation failed"})
        EXPECT_TRUE(information->find(ui::byText(sample)).exists()) << sample;
    // Neither the default banner nor the samples below it offer an action.
    EXPECT_FALSE(information->find(ui::byLabel("Retry")).exists());

    auto success = preview(&FeedbackDescriptors::banner, "success");
    // The live success banner and the success sample would have the same title. One match,
    // together with the absence of the receipt sentence, shows that the sample is left out and the
    // live banner is the one remaining.
    EXPECT_EQ(success->count(ui::byText("Payment received")), 1u);
    EXPECT_FALSE(success->find(ui::byText("Receipt R-2291 was sent to your inbox.")).exists());
    EXPECT_TRUE(success->find(ui::byText("A new version is available")).exists());
    // The live banner comes first.
    EXPECT_LT(success->find(ui::byText("Payment received")).frame().minY(),
              success->find(ui::byText("A new version is available")).frame().minY());
}

TEST_F(FeedbackPreviewsTests, BannerCountsItsRetriesAcrossDismissalUntilAnEdit) {
    const std::string dismiss = PelyxL10n::string(PelyxL10n::Key::dismiss);
    // The error variant comes with Retry but no dismiss button, so dismissing is switched on in
    // the start values. The later edit changes only the title, which leaves both buttons in place.
    auto shown = editable(&FeedbackDescriptors::banner, {{"title", V::text("Still failing")}}, "error",
                          {{"dismissible", V::bool_(true)}});
    shown->find(ui::byLabel("Retry")).tap();
    shown->find(ui::byLabel("Retry")).tap();
    EXPECT_TRUE(shown->find(ui::byText("Action performed 2 times")).exists());

    // Dismissing hides the banner and its count behind "Show banner", which brings both back.
    shown->find(ui::byLabel(dismiss)).tap();
    EXPECT_EQ(shown->count(ui::byText("Synchronisation failed")), 0u);
    EXPECT_FALSE(shown->find(ui::byText("Action performed 2 times")).exists());
    // The count is still 2 after the banner returns, so it has to be kept outside the part that
    // dismissing removes.
    shown->find(ui::byLabel("Show banner")).tap();
    EXPECT_FALSE(shown->find(ui::byLabel("Show banner")).exists());
    EXPECT_TRUE(shown->find(ui::byText("Action performed 2 times")).exists());

    // An edit starts afresh: banner shown, nothing counted.
    shown->find(ui::byLabel(dismiss)).tap();
    // The banner is dismissed again first, so this one edit has to undo both the hidden state and
    // the count of 2.
    shown->find(ui::byLabel("Apply change")).tap();
    EXPECT_TRUE(shown->find(ui::byText("Still failing")).exists());
    EXPECT_FALSE(shown->find(ui::byLabel("Show banner")).exists());
    EXPECT_FALSE(shown->find(ui::byText("Action performed 2 times")).exists());
}

// --- Badge --------------------------------------------------------------------------------------

TEST_F(FeedbackPreviewsTests, InboxBadgeFollowsTheContentAndTheKitsCountRules) {
    using PelyxBadgeFormatter::accessibilityLabel;
    struct Case {
        const char* name;
        std::string variant;
        InspectorValueMap changes;
        std::string label;     // a badge the galleries show too
        std::size_t expected;  // how many badges speak it, the inbox row's included
    };
    // The expected number is the live badge in the inbox row plus the gallery badges with the same
    // label. "New" gives 1 + 2 = 3, and emptying the text leaves the 2 samples. Seven gives 1 + 1
    // = 2; with the count at 0 the live badge is hidden, so searching for the label of seven finds
    // just the gallery's one.
    const Case cases[] = {
        {"text badge beside its two tone samples", "", {}, "New", 3},
        {"empty text draws no badge", "", {{"label", V::text("")}}, "New", 2},
        {"count of seven beside the bell", "count", {}, accessibilityLabel(7, 99), 2},
        {"hidden zero count", "count", {{"count", V::number(0)}}, accessibilityLabel(7, 99), 1},
        {"capped count beside the envelope", "capped", {}, accessibilityLabel(128, 99), 2},
        {"status beside its two status samples", "status", {}, "Online", 3},
    };
    // Each case mounts a fresh preview, so no badge of an earlier case can be counted.
    for (const Case& c : cases) {
        auto shown = preview(&FeedbackDescriptors::badge, c.variant, c.changes);
        EXPECT_EQ(shown->count(ui::byLabel(c.label)), c.expected) << c.name;
    }
    // The capped badge shows the kit's capped text.
    EXPECT_TRUE(preview(&FeedbackDescriptors::badge, "capped")->find(ui::byText("99+")).exists());
}

// --- Progress -----------------------------------------------------------------------------------

TEST_F(FeedbackPreviewsTests, ProgressCancelsAndRestartsInItsConfiguredForm) {
    const std::string cancel = PelyxL10n::string(PelyxL10n::Key::cancel);
    // The default form offers no Cancel button, so the one tapped below comes from the cancellable
    // variant.
    auto plain = preview(&FeedbackDescriptors::progress);
    EXPECT_FALSE(plain->find(ui::byLabel(cancel)).exists());
    EXPECT_TRUE(plain->find(ui::byText("30%")).exists());

    auto shown = editable(&FeedbackDescriptors::progress, {{"percent", V::number(55)}}, "cancellable");
    shown->find(ui::byLabel(cancel)).tap();
    EXPECT_TRUE(shown->find(ui::byText("Cancelled")).exists());
    // The message could appear next to a running indicator, so the absence of the indicator's own
    // label is checked separately.
    EXPECT_FALSE(shown->find(ui::byLabel("Uploading sample.pdf")).exists());
    shown->find(ui::byLabel("Restart")).tap();
    EXPECT_FALSE(shown->find(ui::byText("Cancelled")).exists());
    // Restarting goes back to the configured 30 percent, since the change to 55 has not been
    // applied yet.
    EXPECT_TRUE(shown->find(ui::byText("30%")).exists());

    // Any edit brings the indicator back too.
    shown->find(ui::byLabel(cancel)).tap();
    // The edit is made while cancelled. Seeing 55% afterwards shows both that the indicator is
    // back and that it has the new value.
    shown->find(ui::byLabel("Apply change")).tap();
    EXPECT_FALSE(shown->find(ui::byText("Cancelled")).exists());
    EXPECT_TRUE(shown->find(ui::byText("55%")).exists());
}

TEST_F(FeedbackPreviewsTests, StepsShowTheNearestQuarterAndNoneWhileIndeterminate) {
    struct Case {
        const char* name;
        InspectorValueMap changes;
        const char* shown;
    };
    // Steps are percent / 25 rounded to the nearest whole: 10 gives 0.4 and "0 / 4", 15 gives 0.6
    // and "1 / 4". The indeterminate row keeps the default 30 percent, which alone would give "1 /
    // 4", yet expects "0 / 4". None of the rows expects "2 / 4", because the fixed example below
    // would satisfy that whatever the live indicator shows.
    const Case cases[] = {
        {"default 30 %", {}, "1 / 4"},
        {"10 % rounds down", {{"percent", V::number(10)}}, "0 / 4"},
        {"15 % rounds up", {{"percent", V::number(15)}}, "1 / 4"},
        {"100 %", {{"percent", V::number(100)}}, "4 / 4"},
        {"indeterminate", {{"indeterminate", V::bool_(true)}}, "0 / 4"},
    };
    for (const Case& c : cases) {
        // The table is const, so the style is added to a copy.
        InspectorValueMap changes = c.changes;
        changes.emplace("style", V::choice("steps"));
        auto shown = preview(&FeedbackDescriptors::progress, "", changes);
        EXPECT_TRUE(shown->find(ui::byText(c.shown)).exists()) << c.name;
        // The fixed example below is always step 2.
        EXPECT_TRUE(shown->find(ui::byText("2 / 4")).exists()) << c.name;
    }
}

TEST_F(FeedbackPreviewsTests, OnlyTheRingIsCentredInItsRow) {
    auto ring = preview(&FeedbackDescriptors::progress, "ring");
    auto circular = preview(&FeedbackDescriptors::progress, "circular");
    // Serves as the reference for where content starts in the card; both positions below are
    // measured against it.
    const ui::Rect storage = ring->find(ui::byLabel("Shipping address")).frame();  // the card's leading edge
    const ui::Rect centred = ring->find(ui::byLabel("Storage used")).frame();
    const ui::Rect leading = circular->find(ui::byLabel("Storage used")).frame();
    // The circular form has to start at that edge within 1, while the ring has to be more than 100
    // to its right, far too much for a mere difference in padding.
    EXPECT_NEAR(leading.minX(), storage.minX(), 1);
    EXPECT_GT(centred.minX(), storage.minX() + 100);
}

// --- Every feedback preview --------------------------------------------------------------------

TEST_F(FeedbackPreviewsTests, FeedbackPreviewsKeepTheirSceneInTheBarePlayground) {
    // Each text belongs to the surroundings of the component and not to its configured content:
    // for the banner it is the title of another severity's sample, for the badge the row that
    // holds it.
    const std::pair<DescriptorBuilder, const char*> scenes[] = {
        {&FeedbackDescriptors::toast, "Drafts"},
        {&FeedbackDescriptors::alert, "Budget 2027"},
        {&FeedbackDescriptors::banner, "Payment received"},
        {&FeedbackDescriptors::badge, "Inbox"},
        {&FeedbackDescriptors::progress, "Daily goal"},
    };
    for (const auto& [builder, sceneText] : scenes) {
        // The size repeats preview's default because these options replace it completely; only the
        // bare flag differs from the other tests.
        auto bare = preview(builder, "", {}, {.size = {800, 700}, .isBare = true});
        EXPECT_TRUE(bare->find(ui::byText(sceneText)).exists()) << sceneText;
    }
}

}  // namespace

}  // namespace feedback_previews_tests
