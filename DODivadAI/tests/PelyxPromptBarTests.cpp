/*
 * Types, presses keys and taps in a hosted PelyxPromptBar, then checks what its caller receives.
 * DraftOwner supplies the bar with a binding and callbacks that record into a Caller owned by the
 * test, so the draft, sent prompts, stops and attachment requests can be read after each action.
 * The tests cover the ways Return can act, the swap between send and stop, optional attachment
 * controls, growth of the field and the position of the caret.
 */
#include "DODivadAI/PelyxPromptBar.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/KitTestHost.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

using kit_test::Conditions;

namespace {

// What the caller of a prompt bar sees: its draft and the intents it received.
struct Caller {
    std::string draft;
    std::vector<std::string> sent;
    // The draft as it stood when onSend ran, with one entry for each entry in `sent`. It shows
    // whether the field was emptied before or after the callback.
    std::vector<std::string> draftWhenSent;
    int stops = 0;
    int attaches = 0;
    std::vector<std::string> removed;
};

// A caller keeping the draft in its state; the test reads it through `caller`.
struct DraftOwner : ui::Component<DraftOwner> {
    // Must point to a Caller that outlives the host, since the binding and callbacks write through
    // it.
    Caller* caller = nullptr;
    bool isResponding = false;
    std::vector<PelyxPromptAttachment> attachments;
    // These two flags decide whether the matching callback is set at all, which is what makes the
    // bar show or hide the control.
    bool attaches = false;
    bool removes = false;
    PelyxPromptInput::LineRange lineLimit{1, 6};

    ui::View body(ui::Context& cx) const {
        const ui::State<std::string> draft = cx.state<std::string>("draft", caller->draft);
        const ui::Binding<std::string> text([draft] { return draft.get(); },
                                            [draft, caller = caller](const std::string& next) {
                                                // The test's copy is updated along with the state,
                                                // so `draftWhenSent` sees the emptied draft if the
                                                // bar clears it before sending.
                                                caller->draft = next;
                                                draft.set(next);
                                            });
        // A local copy of the pointer lets the callbacks capture the Caller itself instead of this
        // component.
        Caller* c = caller;
        PelyxPromptBar bar{.text = text,
                           .isResponding = isResponding,
                           .attachments = attachments,
                           .lineLimit = lineLimit,
                           .onSend =
                               [c](const std::string& prompt) {
                                   c->sent.push_back(prompt);
                                   c->draftWhenSent.push_back(c->draft);
                               },
                           .onStop = [c] { ++c->stops; },
                           .accessory = ui::Text("Sample Large")};
        if (attaches) bar.onAttach = [c] { ++c->attaches; };
        if (removes)
            bar.onRemoveAttachment = [c](const PelyxPromptAttachment& attachment) {
                c->removed.push_back(attachment.id);
            };
        return ui::VStack({ui::Spacer(), bar}).padding(12);
    }
};

std::unique_ptr<ui::TestHost> show(DraftOwner owner, Conditions conditions = {}) {
    // Replaces any window size passed in, so the tests share one layout; other conditions are
    // kept.
    conditions.windowSize = {520, 360};
    return kit_test::host(std::move(owner), conditions);
}

// Looks the field up afresh on each call, so a test reads its present value and frame rather than
// those of an earlier element.
ui::TestElement field(ui::TestHost& host) { return host.find(ui::byRole(ui::AccessibilityRole::textField)); }

TEST(PromptBar, ReturnSendsTheTrimmedDraftAfterEmptyingIt) {
    Caller caller;
    auto host = show({.caller = &caller});
    field(*host).typeText("  Compare the  two options \t");
    host->pressKey(ui::KeyEquivalent::return_);
    // Trimming touches the ends only: the double space inside the prompt stays.
    EXPECT_EQ(caller.sent, std::vector<std::string>{"Compare the  two options"});
    EXPECT_EQ(caller.draftWhenSent, std::vector<std::string>{""}) << "the field is empty when the callback runs";
    EXPECT_EQ(field(*host).value(), "");
}

TEST(PromptBar, TheSendButtonSendsAndIsDisabledForABlankDraft) {
    // The blank draft reaches the field as the initial value of the owner's state.
    Caller caller{.draft = " \n "};
    auto host = show({.caller = &caller});
    EXPECT_FALSE(host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::send))).isEnabled());
    host->pressKey(ui::KeyEquivalent::return_);
    EXPECT_EQ(caller.draft, " \n ") << "Return on a blank draft changes nothing";

    field(*host).typeText("Go");
    host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::send))).tap();
    // The blanks that were already in the draft are trimmed away around the typed text.
    EXPECT_EQ(caller.sent, std::vector<std::string>{"Go"});
}

TEST(PromptBar, ShiftReturnBreaksTheLineAtTheCaretInsteadOfSending) {
    Caller caller;
    auto host = show({.caller = &caller});
    field(*host).typeText("abcd");
    // Moves the caret between c and d, so a line break added at the end of the text would be
    // noticed.
    host->pressKey(ui::KeyEquivalent::leftArrow);
    host->pressKey(ui::KeyEquivalent::return_, ui::EventModifiers::shift);
    EXPECT_EQ(caller.draft, "abc\nd");
    EXPECT_TRUE(caller.sent.empty());
    host->typeText("X");
    EXPECT_EQ(caller.draft, "abc\nXd") << "typing goes on after the new line";
}

TEST(PromptBar, OptionReturnBreaksTheLineToo) {
    Caller caller;
    auto host = show({.caller = &caller});
    field(*host).typeText("ab");
    host->pressKey(ui::KeyEquivalent::return_, ui::EventModifiers::option);
    host->typeText("c");
    EXPECT_EQ(caller.draft, "ab\nc");
}

TEST(PromptBar, AHeldReturnActsOnceAndItsRepeatsDoNothing) {
    Caller caller;
    auto host = show({.caller = &caller});
    field(*host).typeText("First");
    host->holdKey(ui::KeyEquivalent::return_, ui::EventModifiers::none, 5);
    // A second press after release must act again, so ignoring repeats may not outlast the hold.
    field(*host).typeText("Second");
    host->holdKey(ui::KeyEquivalent::return_, ui::EventModifiers::none, 5);
    EXPECT_EQ(caller.sent, (std::vector<std::string>{"First", "Second"}));

    field(*host).typeText("ab");
    // Without the guard on repeats, holding Shift+Return would add a line break for each repeat.
    host->holdKey(ui::KeyEquivalent::return_, ui::EventModifiers::shift, 4);
    EXPECT_EQ(caller.draft, "ab\n") << "one line break for one press";
    EXPECT_EQ(caller.sent.size(), 2u);
}

TEST(PromptBar, WhileRespondingStopReplacesSendAndReturnIsSwallowed) {
    Caller caller;
    auto host = show({.caller = &caller, .isResponding = true});
    EXPECT_FALSE(host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::send))).exists());
    field(*host).typeText("Next question");
    host->pressKey(ui::KeyEquivalent::return_);
    EXPECT_TRUE(caller.sent.empty());
    EXPECT_EQ(caller.draft, "Next question") << "no line break either";
    host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::stop))).tap();
    host->pressKey(ui::KeyEquivalent::escape);
    // One stop from the button and one from Escape.
    EXPECT_EQ(caller.stops, 2);
}

TEST(PromptBar, ShowsAttachmentControlsOnlyWithTheirCallbacks) {
    const std::vector<PelyxPromptAttachment> files{{"a1", "facade-options.pdf", "doc.richtext"},
                                                   {"a2", "site-plan.png", "photo"}};
    Caller caller;
    // Neither callback is set: the files are shown, but without remove buttons or an attach
    // button.
    auto bare = show({.caller = &caller, .attachments = files});
    EXPECT_TRUE(bare->find(ui::byText("facade-options.pdf")).exists());
    EXPECT_FALSE(bare->find(ui::bySymbol("xmark")).exists());
    EXPECT_FALSE(bare->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::attach))).exists());

    auto full = show({.caller = &caller, .attachments = files, .attaches = true, .removes = true});
    EXPECT_TRUE(full->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::attachments))).exists());
    // The remove button is labelled with the file's name, while the callback reports the
    // attachment, from which the id "a2" is recorded.
    full->find(ui::byLabel(PelyxL10n::format(PelyxL10n::Key::removeAttachment, {"site-plan.png"}))).tap();
    full->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::attach))).tap();
    EXPECT_EQ(caller.removed, std::vector<std::string>{"a2"});
    EXPECT_EQ(caller.attaches, 1);
    EXPECT_TRUE(full->find(ui::byText("site-plan.png")).exists()) << "the bar never changes the attachments itself";

    // With no attachments their labelled container is absent as well.
    auto none = show({.caller = &caller});
    EXPECT_FALSE(none->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::attachments))).exists());
}

TEST(PromptBar, GrowsUpToItsLineLimitAndShowsTheKitsPlaceholder) {
    Caller caller;
    auto host = show({.caller = &caller, .lineLimit = {0, 3}});
    EXPECT_TRUE(host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::message))).exists());
    // Measured while the field is still empty, as the unit for the comparison below.
    const double oneLine = field(*host).frame().height();
    field(*host).typeText("1");
    for (const char* line : {"2", "3", "4", "5"}) {
        host->pressKey(ui::KeyEquivalent::return_, ui::EventModifiers::shift);
        host->typeText(line);
    }
    EXPECT_EQ(caller.draft, "1\n2\n3\n4\n5");
    const double threeLines = field(*host).frame().height();
    // Five lines are typed against a limit of three. The margin of half a line on each side leaves
    // room for spacing that does not grow with the text.
    EXPECT_GT(threeLines, oneLine * 2.5);
    EXPECT_LT(threeLines, oneLine * 3.5) << "no taller than three lines";

    host->pressKey(ui::KeyEquivalent::return_);
    // The limit affects height only; the lines beyond it are still sent.
    EXPECT_EQ(caller.sent, std::vector<std::string>{"1\n2\n3\n4\n5"});
}

TEST(PromptBar, CountsTheCaretInUserPerceivedCharacters) {
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    Caller caller;
    auto host = show({.caller = &caller});
    field(*host).typeText(family + "ab");
    // Two steps left pass b and a and leave the caret right after the emoji, though it takes up
    // many bytes. Counting in bytes or code points would put the break elsewhere.
    host->pressKey(ui::KeyEquivalent::leftArrow);
    host->pressKey(ui::KeyEquivalent::leftArrow);
    host->pressKey(ui::KeyEquivalent::return_, ui::EventModifiers::shift);
    host->typeText("c");
    EXPECT_EQ(caller.draft, family + "\ncab");
}

}  // namespace
