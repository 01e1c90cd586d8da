// The AI example screens driven as a person would: advancing and cancelling agent tasks,
// copying and retrying in the conversation, stepping the thinking indicator, choosing models,
// sending prompts and stopping their simulated responses; and for every screen its pictures, a
// walk over its controls and the rule that a screen made anew starts from its initial state.

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadAI/PelyxAgentStatus.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadExamples/PelyxAgentPanelExample.h"
#include "DODivadExamples/PelyxChatBubbleExample.h"
#include "DODivadExamples/PelyxModelPickerExample.h"
#include "DODivadExamples/PelyxPromptBarExample.h"
#include "DODivadExamples/PelyxThinkingIndicatorExample.h"
#include "DODivadExamples/tests/support/ExampleTestSupport.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/TestHost.h"

namespace {

using namespace std::chrono_literals;

std::string kit(PelyxL10n::Key key) { return PelyxL10n::string(key); }

// Tall enough that the lazy column builds every bubble.
const example_test::HostOptions wholeConversation{.size = {900, 2200}};

std::string status(const std::string& copied, int retries) {
    return copied + " · retried " + std::to_string(retries) + " times";
}

std::string copiedCharacters(int count) {
    return "Copied " + std::to_string(count) + " characters (kept inside the example)";
}

constexpr const char* question = "Can you summarise the sample quarterly note in two sentences? 🙂";
constexpr const char* arabicQuestion = "هل يمكنك كتابة الخلاصة بالعربية؟";

TEST(PelyxChatBubbleExample, CountsCopiedCharactersNotBytesAndKeepsThemOffThePasteboard) {
    auto host = example_test::host(PelyxChatBubbleExample(), wholeConversation);
    EXPECT_TRUE(host->find(ui::byText(status("Nothing copied yet", 0))).exists());

    // The user's own messages have no copy button; their context menu copies. The emoji is one
    // character of four bytes, each Arabic letter one of two.
    ui::chooseMenuItem(*host, ui::byText(question), {kit(PelyxL10n::Key::copy)}, true);
    EXPECT_TRUE(host->find(ui::byText(status(copiedCharacters(63), 0))).exists());
    ui::chooseMenuItem(*host, ui::byText(arabicQuestion), {kit(PelyxL10n::Key::copy)}, true);
    EXPECT_TRUE(host->find(ui::byText(status(copiedCharacters(32), 0))).exists());

    // The copy buttons, top to bottom: the system note, the answer, the tool's JSON, the
    // quoted answer and the failed one. Only the latest copy is reported.
    host->advance(2s);
    host->find(ui::byLabel(kit(PelyxL10n::Key::copy)), 1).tap();
    EXPECT_TRUE(host->find(ui::byText(status(copiedCharacters(149), 0))).exists());
    host->advance(2s);
    host->find(ui::byLabel(kit(PelyxL10n::Key::copy)), 2).tap();
    EXPECT_TRUE(host->find(ui::byText(status(copiedCharacters(122), 0))).exists());
    EXPECT_FALSE(host->find(ui::byText(status(copiedCharacters(149), 0))).exists());
    EXPECT_EQ(host->fakePasteboard().string(), std::nullopt);
    EXPECT_EQ(host->fakePasteboard().changeCount(), 0u);
}

TEST(PelyxChatBubbleExample, RetryingCountsAndLeavesTheFailedMessageAsItWas) {
    auto host = example_test::host(PelyxChatBubbleExample(), wholeConversation);
    ASSERT_EQ(host->count(ui::byLabel(kit(PelyxL10n::Key::retry))), 1u);
    for (int press = 0; press < 3; ++press) host->find(ui::byLabel(kit(PelyxL10n::Key::retry))).tap();
    EXPECT_TRUE(host->find(ui::byText(status("Nothing copied yet", 3))).exists());
    EXPECT_TRUE(host->find(ui::byText("Sample failure: the connection was interrupted.")).exists());
    EXPECT_TRUE(host->find(ui::byLabel(kit(PelyxL10n::Key::retry))).exists());
}

// The tool's JSON, whose last key has no space to break at.
const std::string toolJson =
    "{\n  \"tool\": \"sample_lookup\",\n  \"rows\": 3,\n"
    "  \"a_very_long_key_without_any_space_to_test_wrapping_inside_the_bubble\": true\n}";

TEST(PelyxChatBubbleExample, ShowsEveryKindOfMessage) {
    auto host = example_test::host(PelyxChatBubbleExample(), wholeConversation);
    // Both streaming messages, the empty one too, say that they are still being written.
    EXPECT_EQ(host->count(ui::byText(kit(PelyxL10n::Key::streaming))), 2u);
    EXPECT_TRUE(host->find(ui::byText("The sample answer is still being writ")).exists());

    // The quoted answer is read into blocks: the quote and the code stand on their own.
    EXPECT_TRUE(host->find(ui::byText("Demand stayed steady over the quarter.")).exists());
    const auto code = host->find(ui::byText("let steady = notes.filter { $0.demand == .steady }"));
    ASSERT_TRUE(code.exists());
    EXPECT_EQ(code.font().design, ui::FontDesign::monospaced);
    EXPECT_TRUE(host->find(ui::byText(arabicQuestion)).exists());

    ASSERT_EQ(toolJson.size(), 122u);
    const auto tool = host->find(ui::byText(toolJson));
    ASSERT_TRUE(tool.exists());
    EXPECT_EQ(tool.font().design, ui::FontDesign::monospaced);
}

TEST(PelyxChatBubbleExample, TheToolsLongKeyWrapsWithinTheBubblesShare) {
    const auto measure = [](double width) {
        auto host = example_test::host(PelyxChatBubbleExample(), {.size = {width, 2600}});
        const ui::Rect frame = host->find(ui::byText(toolJson)).frame();
        EXPECT_LE(frame.width(), 0.8 * (width - 2 * 16)) << width;
        return frame.height();
    };
    // Five lines on a wide window; the key takes more than one on a narrow one.
    EXPECT_GT(measure(420), measure(1200) * 1.15);
}

const std::vector<std::string> stageLabels{
    "Preparing the sample answer", "Searching the sample library",  "Reading 3 sample documents",
    "Writing the summary",         "Waiting for your confirmation",
};

// How many indicators show each stage's label: the row of all five shows each once, the
// simulated Reduce Motion one shows the searching label, and the current stage adds one more.
std::vector<std::size_t> labelCounts(ui::TestHost& host) {
    std::vector<std::size_t> counts;
    for (const std::string& label : stageLabels) counts.push_back(host.count(ui::byLabel(label)));
    return counts;
}

std::vector<std::string> spoken(const ui::TestHost& host) {
    std::vector<std::string> texts;
    for (const ui::Announcement& announcement : host.announcements()) texts.push_back(announcement.text);
    return texts;
}

TEST(PelyxThinkingIndicatorExample, NextActivityCyclesThroughTheFiveStagesAndAnnouncesEach) {
    auto host = example_test::host(PelyxThinkingIndicatorExample());
    EXPECT_EQ(labelCounts(*host), (std::vector<std::size_t>{2, 2, 1, 1, 1}));
    EXPECT_TRUE(host->announcements().empty());

    for (std::size_t press = 1; press <= 5; ++press) {
        host->find(ui::byLabel("Next activity")).tap();
        host->advance(0.5s);
        const std::size_t stage = press % stageLabels.size();
        std::vector<std::size_t> expected{1, 2, 1, 1, 1};
        ++expected[stage];
        EXPECT_EQ(labelCounts(*host), expected) << press;
    }
    EXPECT_EQ(spoken(*host), (std::vector<std::string>{stageLabels[1], stageLabels[2], stageLabels[3], stageLabels[4],
                                                       stageLabels[0]}));
}

TEST(PelyxThinkingIndicatorExample, ShowsTheCustomActivityTheDefaultLabelAndThePlainStyle) {
    auto host = example_test::host(PelyxThinkingIndicatorExample(), {.size = {900, 900}});
    EXPECT_TRUE(host->find(ui::bySymbol("arrow.down.circle")).exists());
    EXPECT_TRUE(
        host->find(ui::byLabel("Downloading the sample model, which has a long label that wraps on narrow screens"))
            .exists());
    EXPECT_TRUE(host->find(ui::byLabel(kit(PelyxL10n::Key::working))).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Plain style, for a status line")).exists());
}

// The opacities of the searching symbols: the one in the row of all stages, then the one under
// the simulated Reduce Motion.
std::vector<float> searchingSymbolOpacities(ui::TestHost& host) {
    std::vector<float> opacities;
    for (const auto* symbol : host.displayList().all<ui::display::DrawSymbol>())
        if (symbol->name == "magnifyingglass") opacities.push_back(symbol->primary.color.opacity);
    return opacities;
}

// Whether each searching symbol pulses over the next half second.
std::vector<bool> searchingSymbolsAnimate(ui::TestHost& host) {
    const std::vector<float> before = searchingSymbolOpacities(host);
    host.advance(std::chrono::milliseconds(450));
    const std::vector<float> after = searchingSymbolOpacities(host);
    std::vector<bool> animates;
    for (std::size_t index = 0; index < std::min(before.size(), after.size()); ++index)
        animates.push_back(before[index] != after[index]);
    return animates;
}

TEST(PelyxThinkingIndicatorExample, TheSimulatedReduceMotionHoldsOneIndicatorStill) {
    auto moving = example_test::host(PelyxThinkingIndicatorExample(), {.size = {900, 900}});
    EXPECT_EQ(searchingSymbolsAnimate(*moving), (std::vector<bool>{true, false}));
    auto still = example_test::host(PelyxThinkingIndicatorExample(),
                                    {.size = {900, 900}, .environment = [](ui::EnvironmentValues& values) {
                                         values.set<ui::ReduceMotionKey>(true);
                                     }});
    EXPECT_EQ(searchingSymbolsAnimate(*still), (std::vector<bool>{false, false}));
}

// The prompt bar screen: its message field, the prompts it lists, and whether the simulated
// response is running (its indicator shows, and the bar offers stop rather than send).
ui::TestElement messageField(ui::TestHost& host) { return host.find(ui::byLabel(kit(PelyxL10n::Key::message))); }

constexpr const char* simulating = "Simulating a response";

bool isResponding(ui::TestHost& host) {
    const bool indicator = host.find(ui::byLabel(simulating)).exists();
    EXPECT_EQ(host.find(ui::byLabel(kit(PelyxL10n::Key::stop))).exists(), indicator);
    EXPECT_EQ(host.find(ui::byLabel(kit(PelyxL10n::Key::send))).exists(), !indicator);
    return indicator;
}

void send(ui::TestHost& host, const std::string& prompt) {
    messageField(host).typeText(prompt);
    host.pressKey(ui::KeyEquivalent::return_);
}

TEST(PelyxPromptBarExample, ListsTheTrimmedPromptAndRespondsForThreeSeconds) {
    auto host = example_test::host(PelyxPromptBarExample());
    EXPECT_FALSE(isResponding(*host));
    send(*host, "  Summarise the sample report  ");
    EXPECT_TRUE(host->find(ui::byText("Summarise the sample report")).exists());
    EXPECT_EQ(messageField(*host).value(), "");
    EXPECT_TRUE(isResponding(*host));
    host->advance(2.9s);
    EXPECT_TRUE(isResponding(*host));
    host->advance(0.2s);
    EXPECT_FALSE(isResponding(*host));
    EXPECT_TRUE(host->find(ui::byText("Summarise the sample report")).exists());
}

TEST(PelyxPromptBarExample, StoppingMidReplyCancelsTheResponseAndTheNextRunsItsFullTime) {
    auto host = example_test::host(PelyxPromptBarExample());
    send(*host, "First");
    host->advance(2s);
    host->find(ui::byLabel(kit(PelyxL10n::Key::stop))).tap();
    EXPECT_FALSE(isResponding(*host));

    // Sent again at once: the cancelled sleep, which would have ended a second from now,
    // leaves the new response alone.
    send(*host, "Second");
    EXPECT_TRUE(isResponding(*host));
    host->advance(1.5s);
    EXPECT_TRUE(isResponding(*host));
    host->advance(1.4s);
    EXPECT_TRUE(isResponding(*host));
    host->advance(0.2s);
    EXPECT_FALSE(isResponding(*host));
}

TEST(PelyxPromptBarExample, RefusesBlankPromptsAndPromptsWhileResponding) {
    auto host = example_test::host(PelyxPromptBarExample());
    messageField(*host).typeText("  ");
    host->pressKey(ui::KeyEquivalent::return_, ui::EventModifiers::shift);
    host->typeText("\t ");
    host->pressKey(ui::KeyEquivalent::return_);
    EXPECT_FALSE(isResponding(*host));

    auto busy = example_test::host(PelyxPromptBarExample());
    send(*busy, "Same");
    send(*busy, "Same again");
    EXPECT_EQ(messageField(*busy).value(), "Same again");
    EXPECT_FALSE(busy->find(ui::byText("Same again")).exists());
    busy->advance(3s);
    // Sent once the response is over, and the same prompt twice is listed twice.
    busy->pressKey(ui::KeyEquivalent::return_);
    busy->advance(3s);
    send(*busy, "Same");
    EXPECT_EQ(busy->count(ui::byText("Same")), 2u);
    EXPECT_TRUE(busy->find(ui::byText("Same again")).exists());
}

std::string removeLabel(const std::string& name) { return PelyxL10n::format(PelyxL10n::Key::removeAttachment, {name}); }

TEST(PelyxPromptBarExample, ChoosesAModelBesideTheField) {
    auto host = example_test::host(PelyxPromptBarExample());
    const ui::Query menu = ui::byRole(ui::AccessibilityRole::popUpButton);
    EXPECT_EQ(host->find(menu).value(), "Sample Large, Remote · Text, Tools");
    ui::chooseMenuItem(*host, menu, {"Sample Nano, On device · Text"});
    EXPECT_EQ(host->find(menu).value(), "Sample Nano, On device · Text");
}

TEST(PelyxPromptBarExample, AddsAndRemovesAttachmentsNeverReusingANumber) {
    auto host = example_test::host(PelyxPromptBarExample());
    const std::string report = "sample-report.pdf";
    const std::string image = "a-sample-image-with-a-rather-long-file-name.png";
    EXPECT_TRUE(host->find(ui::byText(report)).exists());
    EXPECT_TRUE(host->find(ui::byText(image)).exists());

    host->find(ui::byLabel(kit(PelyxL10n::Key::attach))).tap();
    EXPECT_TRUE(host->find(ui::byText("sample-3.txt")).exists());
    host->find(ui::byLabel(removeLabel(report))).tap();
    host->find(ui::byLabel(removeLabel("sample-3.txt"))).tap();
    EXPECT_FALSE(host->find(ui::byText(report)).exists());
    EXPECT_FALSE(host->find(ui::byText("sample-3.txt")).exists());
    host->find(ui::byLabel(kit(PelyxL10n::Key::attach))).tap();
    EXPECT_TRUE(host->find(ui::byText("sample-4.txt")).exists());
    EXPECT_LT(host->find(ui::byText(image)).frame().x(), host->find(ui::byText("sample-4.txt")).frame().x());
}

const example_test::HostOptions wholeForm{.size = {900, 1400}};

// The model menus, top to bottom: the first section's, the one with nothing chosen yet, and
// the one over the empty list.
ui::TestElement modelMenu(ui::TestHost& host, std::size_t index) {
    return host.find(ui::byRole(ui::AccessibilityRole::popUpButton), index);
}

// The capabilities the first section lists for the chosen model.
std::vector<std::string> capabilitiesShown(ui::TestHost& host) {
    std::vector<std::string> shown;
    for (const char* name : {"Text", "Vision", "Tools", "Reasoning", "Audio", "Code"})
        if (host.find(ui::byLabel(name)).exists()) shown.push_back(name);
    return shown;
}

TEST(PelyxModelPickerExample, TheMenuAndTheListShareOneChoiceAndDescribeIt) {
    auto host = example_test::host(PelyxModelPickerExample(), wholeForm);
    EXPECT_EQ(modelMenu(*host, 0).value(), "Sample Nano, On device · Text");
    EXPECT_EQ(host->find(ui::byLabel("Runs")).value(), "On device · Text");
    EXPECT_EQ(capabilitiesShown(*host), (std::vector<std::string>{"Text"}));
    EXPECT_TRUE(host->find(ui::byLabel("Sample Nano")).traits().contains(ui::AccessibilityTraits::isSelected));

    ui::chooseMenuItem(*host, ui::byRole(ui::AccessibilityRole::popUpButton),
                       {"Sample Large, Remote · Text, Vision, Tools, Reasoning"});
    EXPECT_EQ(host->find(ui::byLabel("Runs")).value(), "Remote · Text, Vision, Tools, Reasoning");
    EXPECT_EQ(capabilitiesShown(*host), (std::vector<std::string>{"Text", "Vision", "Tools", "Reasoning"}));
    EXPECT_TRUE(host->find(ui::byLabel("Sample Large")).traits().contains(ui::AccessibilityTraits::isSelected));

    host->find(ui::byLabel("Sample Code")).tap();
    EXPECT_EQ(modelMenu(*host, 0).value(), "Sample Code, Remote · Text, Tools, Code");
    EXPECT_EQ(capabilitiesShown(*host), (std::vector<std::string>{"Text", "Tools", "Code"}));
    // The second menu has a choice of its own.
    EXPECT_EQ(modelMenu(*host, 1).value(), "");
}

TEST(PelyxModelPickerExample, UnavailableModelsAreShownButNeverChosen) {
    auto host = example_test::host(PelyxModelPickerExample(), wholeForm);
    for (const char* name : {"Sample Vision", "Sample Voice"}) {
        EXPECT_FALSE(host->find(ui::byLabel(name)).isEnabled()) << name;
        host->find(ui::byLabel(name)).tap();
        EXPECT_EQ(host->find(ui::byLabel("Runs")).value(), "On device · Text") << name;
    }
    EXPECT_EQ(host->find(ui::byLabel("Sample Vision")).value(), "Unavailable · Not downloaded");
}

TEST(PelyxModelPickerExample, TheThirdMenuStartsEmptyAndTheFourthHasNothingToChoose) {
    auto host = example_test::host(PelyxModelPickerExample(), wholeForm);
    EXPECT_EQ(modelMenu(*host, 1).label(), "Choose a sample model");
    ui::chooseMenuItem(*host, ui::byLabel("Choose a sample model"), {"Sample Code, Remote · Text, Tools, Code"});
    EXPECT_EQ(modelMenu(*host, 1).value(), "Sample Code, Remote · Text, Tools, Code");
    EXPECT_EQ(modelMenu(*host, 0).value(), "Sample Nano, On device · Text");

    const auto empty = modelMenu(*host, 2);
    EXPECT_EQ(empty.label(), kit(PelyxL10n::Key::model));
    EXPECT_FALSE(empty.isEnabled());
    EXPECT_TRUE(host->find(ui::bySymbol("cpu")).exists());
}

const example_test::HostOptions agentWindow{.size = {900, 1400}};

// What the agent panel shows of a task (its status) and of a step (its status and detail).
bool showsTask(ui::TestHost& host, const std::string& title, PelyxAgentStatus status) {
    return host.find(ui::byLabel(title + ", " + label(status))).exists();
}

bool showsStep(ui::TestHost& host, const std::string& title, PelyxAgentStatus status, const std::string& detail = {}) {
    return host.find(ui::byLabel(title + ", " + label(status) + (detail.empty() ? "" : " \u00B7 " + detail))).exists();
}

constexpr const char* digest = "Prepare the sample weekly digest";
constexpr const char* exportTask = "Queued sample export";
constexpr const char* advance = "Advance the running task";

std::string cancelLabel(const std::string& title) { return kit(PelyxL10n::Key::cancel) + ", " + title; }

TEST(PelyxAgentPanelExample, AdvancesTheRunningTaskStepByStepUntilItSucceeds) {
    using enum PelyxAgentStatus;
    auto host = example_test::host(PelyxAgentPanelExample(), agentWindow);
    EXPECT_TRUE(showsTask(*host, digest, running));
    EXPECT_TRUE(showsStep(*host, "Collect sample notes", succeeded, "12 notes found"));
    EXPECT_TRUE(showsStep(*host, "Group by topic", running, "Topic 3 of 5"));
    EXPECT_TRUE(showsStep(*host, "Write the digest", pending));

    host->find(ui::byLabel(advance)).tap();
    EXPECT_TRUE(showsTask(*host, digest, running));
    EXPECT_TRUE(showsStep(*host, "Group by topic", succeeded, "Topic 3 of 5"));
    EXPECT_TRUE(showsStep(*host, "Write the digest", running));

    host->find(ui::byLabel(advance)).tap();
    EXPECT_TRUE(showsTask(*host, digest, succeeded));
    EXPECT_TRUE(showsStep(*host, "Write the digest", succeeded));
    EXPECT_FALSE(host->find(ui::byLabel(cancelLabel(digest))).exists());

    // Nothing is left running; the pending export is never started.
    const std::string before = host->dumpAccessibility();
    host->find(ui::byLabel(advance)).tap();
    EXPECT_EQ(host->dumpAccessibility(), before);
    EXPECT_TRUE(showsTask(*host, exportTask, pending));
}

TEST(PelyxAgentPanelExample, CancellingATaskCancelsItsUnfinishedStepsOnly) {
    using enum PelyxAgentStatus;
    auto host = example_test::host(PelyxAgentPanelExample(), agentWindow);
    // The running and the pending task can be cancelled, and only they.
    EXPECT_EQ(host->count(ui::byText(kit(PelyxL10n::Key::cancel))), 2u);
    host->find(ui::byLabel(cancelLabel(digest))).tap();
    EXPECT_TRUE(showsTask(*host, digest, cancelled));
    EXPECT_TRUE(showsStep(*host, "Collect sample notes", succeeded, "12 notes found"));
    EXPECT_TRUE(showsStep(*host, "Group by topic", cancelled, "Topic 3 of 5"));
    EXPECT_TRUE(showsStep(*host, "Write the digest", cancelled));
    // The failed task's steps, which share the cancelled one's step ids, are left alone.
    EXPECT_TRUE(showsStep(
        *host, "Apply new names", failed,
        "4 of 9 renamed, " + kit(PelyxL10n::Key::error) + ": Sample failure: a file with this name already exists."));
    EXPECT_TRUE(showsStep(*host, "List files", succeeded));

    const std::string before = host->dumpAccessibility();
    host->find(ui::byLabel(advance)).tap();
    EXPECT_EQ(host->dumpAccessibility(), before);

    host->find(ui::byLabel(cancelLabel(exportTask))).tap();
    EXPECT_TRUE(showsTask(*host, exportTask, cancelled));
    EXPECT_FALSE(host->find(ui::byText(kit(PelyxL10n::Key::cancel))).exists());
}

TEST(PelyxAgentPanelExample, TheSecondPanelAlwaysShowsTheEmptyState) {
    auto host = example_test::host(PelyxAgentPanelExample(), agentWindow);
    EXPECT_TRUE(host->find(ui::byText("No task")).exists());
    EXPECT_EQ(host->count(ui::byText(kit(PelyxL10n::Key::noData))), 1u);
    EXPECT_TRUE(host->find(ui::bySymbol("tray")).exists());
    host->find(ui::byLabel(cancelLabel(digest))).tap();
    host->find(ui::byLabel(cancelLabel(exportTask))).tap();
    EXPECT_EQ(host->count(ui::byText(kit(PelyxL10n::Key::noData))), 1u);
}

// A screen, what a person changes on it, and the window it is shown in.
struct ScreenCase {
    std::string name;
    std::function<ui::View()> make;
    std::function<void(ui::TestHost&)> change;
    ui::Size size{900, 900};
};

std::vector<ScreenCase> screenCases() {
    return {
        {"agent-panel",
         [] { return ui::View(PelyxAgentPanelExample()); },
         [](ui::TestHost& host) { host.find(ui::byLabel(advance)).tap(); },
         {900, 1400}},
        {"chat-bubble",
         [] { return ui::View(PelyxChatBubbleExample()); },
         [](ui::TestHost& host) { host.find(ui::byLabel(kit(PelyxL10n::Key::retry))).tap(); },
         {900, 2200}},
        {"thinking-indicator", [] { return ui::View(PelyxThinkingIndicatorExample()); },
         [](ui::TestHost& host) { host.find(ui::byLabel("Next activity")).tap(); }},
        {"model-picker",
         [] { return ui::View(PelyxModelPickerExample()); },
         [](ui::TestHost& host) { host.find(ui::byLabel("Sample Large")).tap(); },
         {900, 1400}},
        {"prompt-bar", [] { return ui::View(PelyxPromptBarExample()); },
         [](ui::TestHost& host) {
             send(host, "Hello");
             host.find(ui::byLabel(kit(PelyxL10n::Key::attach))).tap();
         }},
    };
}

TEST(AIExamples, ScreensKeepTheirOwnStateAndStartAgainWhenShownAgain) {
    for (const auto& c : screenCases()) {
        SCOPED_TRACE(c.name);
        // Everything a person can read on the screen tells one state from another.
        example_test::expectStartsAfresh(
            c.make, {.act = c.change, .read = [](ui::TestHost& host) { return host.dumpAccessibility(); }},
            {.size = c.size});
    }
}

TEST(AIExamples, DrawInLightAndDark) {
    for (const auto& c : screenCases()) example_test::screenshots(c.make(), c.name, {.size = c.size});
    // A prompt sent and its response under way.
    example_test::screenshots(PelyxPromptBarExample(), "prompt-bar-responding", {}, [](ui::TestHost& host) {
        host.find(ui::byLabel(kit(PelyxL10n::Key::message))).typeText("Summarise the sample report in three points");
        host.pressKey(ui::KeyEquivalent::return_);
        host.advance(0.5s);
    });
}

TEST(AIExamples, WalkEveryControl) {
    // Indicators and streaming bubbles animate for as long as they are shown.
    example_test::walk(PelyxChatBubbleExample(), {.name = "chat bubble", .movesForever = true});
    example_test::walk(PelyxThinkingIndicatorExample(), {.name = "thinking indicator", .movesForever = true});
    example_test::walk(PelyxModelPickerExample(), {.name = "model picker"});
    // The running task's tile pulses for as long as it runs.
    example_test::walk(PelyxAgentPanelExample(), {.name = "agent panel", .movesForever = true});
    example_test::walk(PelyxPromptBarExample(), {.name = "prompt bar"});
}

}  // namespace
