/*
 * Hosts single chat bubbles in a small window and checks copying, placement, text rendering,
 * streaming, failure and what is read aloud. assistant() and show() supply a message and a host;
 * the tests then tap, move the host's clock forward and look at the pasteboard, the frames or the
 * drawn symbols. Time passes only through advance(), which lets the copy confirmation and the
 * streaming animation be checked at exact moments. Several tests show two or more bubbles that
 * differ in one setting, so that the difference can be put down to it.
 */
#include "DODivadAI/PelyxChatBubble.h"

#include <chrono>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/ThemeSamples.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/Rebuilder.h"
#include "Platform/UI/Testing/SymbolTesting.h"

using namespace std::chrono_literals;
using kit_test::Conditions;

namespace {

// Holds a paragraph, a fenced block and a quote, so a copy or a literal display that dropped the
// markers would differ from it.
const std::string answerWithCode = "Here it is:\n```swift\nlet growth = rent\n```\n> from the note";

PelyxChatMessage assistant(std::string text, PelyxChatMessageState state = PelyxChatMessageState::complete()) {
    return PelyxChatMessage("m1", PelyxChatRole::assistant, std::move(text), std::move(state));
}

// The window is fixed at 500 by 400, and the limits on frames in the tests below are worked out
// from that width. The identifier lets a test reach the bubble when it has no text to search for.
std::unique_ptr<ui::TestHost> show(PelyxChatBubble bubble, Conditions conditions = {}) {
    conditions.windowSize = {500, 400};
    return kit_test::host(ui::VStack({ui::View(std::move(bubble)).accessibilityIdentifier("bubble"), ui::Spacer()}),
                          conditions);
}

TEST(ChatBubble, CopiesTheWholeRawTextAndConfirmsForOneAndAHalfSecondsAfterTheLastCopy) {
    auto host = show({.message = assistant(answerWithCode)});
    host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::copy))).tap();
    EXPECT_EQ(host->fakePasteboard().string(), answerWithCode) << "fences and quote markers are copied too";
    EXPECT_TRUE(host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::copied))).exists());
    EXPECT_EQ(host->find(ui::bySymbol("checkmark")).foregroundColor(),
              kit_test::roleColor(PelyxTheme::system(), PelyxColorToken::success));

    host->advance(1s);
    // The button now carries its confirming label, so the second tap has to look for that one.
    host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::copied))).tap();
    // The second copy at 1.0 s starts the 1.5 s again, so the confirmation lasts until 2.5 s. This
    // step stops at 2.4 s, when a timer left from the first copy would have ended it at 1.5 s; the
    // next one reaches 2.6 s.
    host->advance(1.4s);
    EXPECT_TRUE(host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::copied))).exists())
        << "2.4 s after the first copy";
    host->advance(0.2s);
    EXPECT_TRUE(host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::copy))).exists())
        << "1.5 s after the second copy";
    // Two copies with two changes each make four.
    EXPECT_EQ(host->fakePasteboard().changeCount(), 4u) << "each copy clears, then writes";
}

TEST(ChatBubble, ACopyCallbackReplacesThePasteboard) {
    std::vector<std::string> copied;
    auto host = show(
        {.message = assistant(answerWithCode), .onCopy = [&](const std::string& text) { copied.push_back(text); }});
    host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::copy))).tap();
    EXPECT_EQ(copied, std::vector{answerWithCode});
    // A count of 0 shows that the pasteboard was not even cleared once a callback took over.
    EXPECT_EQ(host->fakePasteboard().changeCount(), 0u);
}

TEST(ChatBubble, TheUsersMessageHasNoCopyButtonButItsContextMenuCopies) {
    auto host = show({.message = PelyxChatMessage("u1", PelyxChatRole::user, "Sum up the note")});
    EXPECT_FALSE(host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::copy))).exists());
    // Without a button the user's own message is copied through its context menu, which takes the
    // same text to the pasteboard.
    ui::chooseMenuItem(*host, ui::byText("Sum up the note"), {PelyxL10n::string(PelyxL10n::Key::copy)}, true);
    EXPECT_EQ(host->fakePasteboard().string(), "Sum up the note");
}

TEST(ChatBubble, OffersNoCopyWhileStreamingOrWithoutText) {
    auto streaming = show({.message = assistant("Occupancy held", PelyxChatMessageState::streaming())});
    EXPECT_FALSE(streaming->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::copy))).exists());
    // This message is complete, so here the missing text alone removes the button, while above it
    // was the streaming state.
    auto empty = show({.message = assistant("")});
    EXPECT_FALSE(empty->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::copy))).exists());
    empty->find(ui::byId("bubble")).rightClick();
    EXPECT_TRUE(ui::openMenuItems(*empty).empty()) << "no copy command without text";
}

TEST(ChatBubble, SitsAtItsRolesEdgeWithinItsShareOfTheWidth) {
    auto user = show({.message = PelyxChatMessage("u1", PelyxChatRole::user,
                                                  "Can you sum up the Harbour Yard note in two points, please?")});
    const ui::Rect userText =
        user->find(ui::byText("Can you sum up the Harbour Yard note in two points, please?")).frame();
    // 400 is four fifths of the window's 500. The text is long enough to press against the
    // bubble's largest width.
    EXPECT_LE(userText.width(), 400);
    EXPECT_GT(userText.x(), 100) << "the user's bubble hugs the trailing edge";

    auto answer = show({.message = assistant("Occupancy held at 94 % over the quarter."), .maxWidthFraction = 0.5});
    const ui::Rect answerText = answer->find(ui::byText("Occupancy held at 94 % over the quarter.")).frame();
    EXPECT_LT(answerText.x(), 40) << "other roles hug the leading edge";
    // With a fraction of 0.5 the bubble may take 250 of the 500, and since it starts at the
    // leading edge its text must end before that.
    EXPECT_LE(answerText.maxX(), 250);
}

TEST(ChatBubble, MirrorsTheEdgesRightToLeft) {
    // A text this short leaves most of the row empty, so its position shows the edge it was
    // aligned to. Frames are measured from the left in both directions, so the trailing edge now
    // has the small x.
    auto user = show({.message = PelyxChatMessage("u1", PelyxChatRole::user, "Hi")},
                     {.layoutDirection = ui::LayoutDirection::rightToLeft});
    EXPECT_LT(user->find(ui::byText("Hi")).frame().x(), 100);
}

TEST(ChatBubble, ReadsTheTextIntoBlocksOrShowsItLiterally) {
    auto blocks = show({.message = assistant(answerWithCode)});
    EXPECT_TRUE(blocks->find(ui::byText("Here it is:")).exists());
    EXPECT_TRUE(blocks->find(ui::byText("let growth = rent")).exists());
    EXPECT_TRUE(blocks->find(ui::byText("from the note")).exists());
    // Only the code block is set in the monospaced design by default.
    EXPECT_TRUE(blocks->find(ui::byText("let growth = rent")).font().design == ui::FontDesign::monospaced);

    // A monospaced bubble shows the raw text in one piece, fences included, whatever rendersBlocks
    // says.
    for (bool rendersBlocks : {true, false}) {
        auto literal =
            show({.message = assistant(answerWithCode), .usesMonospacedFont = true, .rendersBlocks = rendersBlocks});
        EXPECT_TRUE(literal->find(ui::byText(answerWithCode)).exists());
    }
    // Turning blocks off gives the same raw text but leaves the font proportional.
    auto plain = show({.message = assistant(answerWithCode), .rendersBlocks = false});
    EXPECT_TRUE(plain->find(ui::byText(answerWithCode)).exists());
    EXPECT_FALSE(plain->find(ui::byText(answerWithCode)).font().design == ui::FontDesign::monospaced);
}

TEST(ChatBubble, StreamsWithAnEllipsisThatMovesUnlessMotionIsReduced) {
    for (bool reduceMotion : {false, true}) {
        // The message is empty, as before the first words arrive; the bubble must still appear,
        // with its streaming caption.
        auto host =
            show({.message = assistant("", PelyxChatMessageState::streaming())}, {.reduceMotion = reduceMotion});
        EXPECT_TRUE(host->find(ui::byText(PelyxL10n::string(PelyxL10n::Key::streaming))).exists());
        EXPECT_EQ(ui::symbolMoves(*host, "ellipsis"), !reduceMotion);
        EXPECT_TRUE(host->find(ui::byId("bubble")).exists());
    }
}

// The window evaluated again whole (a theme saved in another window) or built anew (another
// language) draws the streaming ellipsis with the same dot lit: its cycle follows the clock.
TEST(ChatBubble, TheStreamingEllipsisKeepsItsPlaceThroughAWholeEvaluationOrARebuild) {
    for (const bool buildsAgain : {false, true}) {
        SCOPED_TRACE(buildsAgain ? "built anew" : "evaluated again whole");
        // Wraps the view so that the test can force either kind of renewal while the host and its
        // clock carry on.
        const auto rebuilder = std::make_shared<ui::Rebuilder>();
        auto host = kit_test::host(
            rebuilder->around(
                ui::VStack({PelyxChatBubble{.message = assistant("Occupancy", PelyxChatMessageState::streaming())},
                            ui::Spacer()})),
            {.windowSize = {500, 400}});
        host->advance(0.5s);  // the second dot lit
        const std::string before = ui::drawnSymbol(*host, "ellipsis");
        // Without this check two empty drawings would compare equal and the test would pass with
        // no ellipsis at all.
        ASSERT_FALSE(before.empty());
        buildsAgain ? rebuilder->buildAgain() : rebuilder->evaluateWhole();
        host->update();
        EXPECT_EQ(ui::drawnSymbol(*host, "ellipsis"), before);
    }
}

TEST(ChatBubble, AFailureShowsItsReasonOrTheErrorTitleAndRetriesOnlyWhenAsked) {
    // A reason made of blanks counts as none, so the general error title stands in. No onRetry is
    // set, so there is no retry button either.
    auto blank = show({.message = assistant("Occupancy", PelyxChatMessageState::failed("   "))});
    EXPECT_TRUE(blank->find(ui::byText(PelyxL10n::string(PelyxL10n::Key::errorTitle))).exists());
    EXPECT_FALSE(blank->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::retry))).exists());

    int retries = 0;
    auto reasoned = show({.message = assistant("Occupancy", PelyxChatMessageState::failed(" Connection lost ")),
                          .onRetry = [&] { ++retries; }});
    // The blanks around a reason are trimmed before it is shown.
    EXPECT_TRUE(reasoned->find(ui::byText("Connection lost")).exists());
    reasoned->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::retry))).tap();
    EXPECT_EQ(retries, 1);
}

TEST(ChatBubble, IsReadAsOneElementThatUpdatesWhileStreaming) {
    auto streaming = show({.message = assistant("Occupancy", PelyxChatMessageState::streaming())});
    const std::string dump = streaming->dumpAccessibility();
    // The whole dump is searched, so the trait is found on whichever element carries it; it is
    // printed on failure.
    EXPECT_NE(dump.find("updatesFrequently"), std::string::npos) << dump;
    // The same text in a complete message must leave no trace of the trait, which ties it to
    // streaming.
    auto complete = show({.message = assistant("Occupancy")});
    EXPECT_EQ(complete->dumpAccessibility().find("updatesFrequently"), std::string::npos);
}

}  // namespace
