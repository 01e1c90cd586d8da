/*
 * Checks the Swift snippets written for five AI controls and the sample agent tasks behind one of
 * them. The snippet tests hand expectSnippets a table whose cases hold a label, the descriptor
 * function, a variant text, the inspector values to change and the expected snippet. Those
 * snippets are spelled out in full, so a change in spacing, commas or argument order in the
 * generator has to be repeated here. Two further tests leave the snippets aside and check how step
 * statuses follow from a task's status and what cancelling one task does to a list.
 */
#include "PelyxStudioKit/Descriptors/AI/AIDescriptors.h"

#include <gtest/gtest.h>

#include "PelyxStudioKit/Descriptors/AI/AISampleContent.h"
#include "support/DescriptorTestSupport.h"

namespace ai_descriptors_tests {

namespace {

using descriptor_test::expectSnippets;
using V = InspectorValue;
using S = PelyxAgentStatus;

// The default bubble text, joined into the expected snippet. The failed variant has a shorter text
// that breaks off at "over the", so its cases write that out themselves.
const std::string answer = "Occupancy held at 94 % over the quarter. Net rent rose 2.1 %, slightly under plan.";

// The defaults case expects no state, width or font argument. A width of 0.7 adds
// maxWidthFraction: 0.7, a width of 1 is written without decimals, and the failed state also
// brings an onRetry closure.
TEST(AIDescriptorsTests, ChatBubbleSnippetWritesTheMessageAndOnlyTheArgumentsThatDifferFromTheKit) {
    // Two fallbacks are covered: an emptied reason becomes nil instead of an empty literal, and
    // the unknown role robot is written as .assistant. The last case expects line feeds inside the
    // message to be escaped, so that the Swift literal stays on one line.
    expectSnippets({
        {"defaults",
         &AIDescriptors::chatBubble,
         "",
         {},
         "PelyxChatBubble(\n    PelyxChatMessage(id: \"1\", role: .assistant, text: \"" + answer + "\")\n)"},
        {"failed without reason, narrower",
         &AIDescriptors::chatBubble,
         "failed",
         {{"reason", V::text("")}, {"width", V::number(0.7)}},
         "PelyxChatBubble(\n"
         "    PelyxChatMessage(id: \"1\", role: .assistant, text: \"Occupancy held at 94 % over the\", state: "
         ".failed(reason: nil)),\n"
         "    maxWidthFraction: 0.7,\n"
         "    onRetry: {\n"
         "        // send the message again\n"
         "    }\n"
         ")"},
        {"failed with its reason",
         &AIDescriptors::chatBubble,
         "failed",
         {},
         "PelyxChatBubble(\n"
         "    PelyxChatMessage(id: \"1\", role: .assistant, text: \"Occupancy held at 94 % over the\", state: "
         ".failed(reason: \"The "
         "connection was interrupted before the end of the answer.\")),\n"
         "    onRetry: {\n"
         "        // send the message again\n"
         "    }\n"
         ")"},
        {"user streaming in monospace at full width",
         &AIDescriptors::chatBubble,
         "user",
         {{"state", V::choice("streaming")}, {"monospaced", V::bool_(true)}, {"width", V::number(1)}},
         "PelyxChatBubble(\n"
         "    PelyxChatMessage(id: \"1\", role: .user, text: \"Can you sum up the Harbour Yard note in two points?\", "
         "state: .streaming),\n"
         "    maxWidthFraction: 1,\n"
         "    usesMonospacedFont: true\n"
         ")"},
        {"unknown role falls back to the assistant",
         &AIDescriptors::chatBubble,
         "",
         {{"role", V::choice("robot")}, {"text", V::text("Hi")}},
         "PelyxChatBubble(\n    PelyxChatMessage(id: \"1\", role: .assistant, text: \"Hi\")\n)"},
        {"code and quote, escaped",
         &AIDescriptors::chatBubble,
         "code",
         {{"role", V::choice("tool")}},
         "PelyxChatBubble(\n    PelyxChatMessage(id: \"1\", role: .tool, text: \"The note says:\\n> Net rent rose 2.1 "
         "% over the "
         "quarter.\\nAs a filter:\\n```swift\\nlet growth = rent\\n    .change(over: .quarter)\\n```\")\n)"},
    });
}

// Starts with the parenthesis that closes the argument list, so it has to follow the last argument
// directly. The optional closures below start with a space and are appended in the order onAttach,
// onRemove, accessory.
const std::string sendAndStop = ") { prompt in\n    // send the prompt\n} onStop: {\n    // cancel the response\n}";
const std::string onAttach = " onAttach: {\n    // present your own file or photo picker\n}";
const std::string onRemove = " onRemoveAttachment: { attachment in\n    // remove the attachment\n}";
const std::string accessory =
    " accessory: {\n    PelyxModelPicker(models: [PelyxModelInfo(id: \"sample-large\", name: \"Sample Large\", "
    "provider: "
    "\"Example Cloud\", availability: .remote)], selection: .constant(\"sample-large\"))\n}";
// An attachment line carries its own indent and a trailing comma, even in last place, so the cases
// join these lines with bare line feeds and close the list with a line feed and a bracket.
const std::string pdf =
    "    PelyxPromptAttachment(id: \"a1\", name: \"facade-options.pdf\", systemImage: \"doc.richtext\"),";
const std::string png = "    PelyxPromptAttachment(id: \"a2\", name: \"site-plan.png\", systemImage: \"photo\"),";
const std::string txt = "    PelyxPromptAttachment(id: \"a3\", name: \"cost-notes.txt\", systemImage: \"doc.text\"),";

// The closures follow the chosen parts. The empty case has no attachments and so no
// onRemoveAttachment, though onAttach stays; the minimal case keeps just the send and stop
// closures.
TEST(AIDescriptorsTests, PromptBarSnippetWritesTheChosenChipsAndClosuresInTheKitsOrder) {
    const std::string draft =
        "text: .constant(\"Compare the two facade options and list what drives the cost of each.\")";
    const std::string placeholder = "placeholder: \"Ask about this project\"";
    // A maxLines of 1 becomes the range 1...1 and 10 becomes 1...10, while the defaults write no
    // lineLimit. An empty placeholder drops its argument, but an empty prompt text is still
    // written as a constant. Quotes inside the placeholder must come out escaped.
    expectSnippets({
        {"defaults",
         &AIDescriptors::promptBar,
         "",
         {},
         "PelyxPromptBar(" + draft + ", " + placeholder + ", attachments: [\n" + pdf + "\n" + png + "\n]" +
             sendAndStop + onAttach + onRemove + accessory},
        {"editor only",
         &AIDescriptors::promptBar,
         "minimal",
         {},
         "PelyxPromptBar(text: .constant(\"\"), " + placeholder +
             ") { prompt in\n    // send the prompt\n} onStop: {\n    // cancel the "
             "response\n}"},
        {"responding on one line, no placeholder",
         &AIDescriptors::promptBar,
         "responding",
         {{"maxLines", V::number(1)},
          {"placeholder", V::text("")},
          {"accessory", V::bool_(false)},
          {"attachments", V::number(3)}},
         "PelyxPromptBar(text: .constant(\"\"), isResponding: true, attachments: [\n" + pdf + "\n" + png + "\n" + txt +
             "\n], lineLimit: 1...1" + sendAndStop + onAttach + onRemove},
        {"empty, quoted placeholder, ten lines",
         &AIDescriptors::promptBar,
         "empty",
         {{"placeholder", V::text("Say \"hi\"")}, {"maxLines", V::number(10)}},
         "PelyxPromptBar(text: .constant(\"\"), placeholder: \"Say \\\"hi\\\"\", lineLimit: 1...10" + sendAndStop +
             onAttach + accessory},
    });
}

// The activity is the first, unlabelled argument and is absent from the defaults. An emptied label
// is left out too, whereas an emptied custom symbol falls back to ellipsis, because the custom
// activity is written with a symbol name. announcesChanges appears when it is turned off.
TEST(AIDescriptorsTests, ThinkingIndicatorSnippetNamesTheActivityLabelAndStyle) {
    expectSnippets({
        {"defaults",
         &AIDescriptors::thinkingIndicator,
         "",
         {},
         "PelyxThinkingIndicator(label: \"Comparing the two options\")"},
        {"default label", &AIDescriptors::thinkingIndicator, "default", {}, "PelyxThinkingIndicator()"},
        {"custom symbol",
         &AIDescriptors::thinkingIndicator,
         "custom",
         {},
         "PelyxThinkingIndicator(.custom(systemImage: \"arrow.down.circle\"), label: \"Downloading the drawings\")"},
        {"custom without symbol, silent",
         &AIDescriptors::thinkingIndicator,
         "custom",
         {{"symbol", V::text("")}, {"announces", V::bool_(false)}},
         "PelyxThinkingIndicator(.custom(systemImage: \"ellipsis\"), label: \"Downloading the drawings\", "
         "announcesChanges: false)"},
        {"plain reading",
         &AIDescriptors::thinkingIndicator,
         "plain",
         {},
         "PelyxThinkingIndicator(.reading, label: \"Reading facade-options.pdf\", style: .plain)"},
        {"waiting without label",
         &AIDescriptors::thinkingIndicator,
         "",
         {{"kind", V::choice("waiting")}, {"label", V::text("")}},
         "PelyxThinkingIndicator(.waiting)"},
    });
}

TEST(AIDescriptorsTests, ModelPickerSnippetListsTheShownModelsWithTheirCodeTexts) {
    // This model's line has no capabilities argument, unlike the four below. As with the
    // attachments, the lines end in a comma even in last place.
    const std::string nano =
        "    PelyxModelInfo(id: \"sample-nano\", name: \"Sample Nano\", provider: \"On this device\", availability: "
        ".local),";
    const std::string large =
        "    PelyxModelInfo(id: \"sample-large\", name: \"Sample Large\", provider: \"Example Cloud\", capabilities: "
        "[.text, "
        ".vision, .tools, .reasoning], availability: .remote),";
    // This model is marked unavailable, and the available case accordingly goes from large
    // straight to code.
    const std::string vision =
        "    PelyxModelInfo(id: \"sample-vision\", name: \"Sample Vision\", provider: \"On this device\", "
        "capabilities: "
        "[.text, .vision], availability: .unavailable(reason: \"Not downloaded\")),";
    const std::string code =
        "    PelyxModelInfo(id: \"sample-code\", name: \"Sample Code\", provider: \"Example Cloud\", capabilities: "
        "[.text, "
        ".code, .tools], availability: .remote),";
    const std::string voice =
        "    PelyxModelInfo(id: \"sample-voice\", name: \"Sample Voice\", provider: \"Example Cloud\", capabilities: "
        "[.audio], availability: .unavailable(reason: \"Sign-in required\")),";
    // The selection has to name a listed model: with a count of 1 just nano is listed, so choosing
    // sample-voice is written as sample-nano. The empty list and the variant without a selection
    // give .constant(nil). The list style is written out, while the menu style is left out.
    expectSnippets({
        {"defaults",
         &AIDescriptors::modelPicker,
         "",
         {},
         "PelyxModelPicker(models: [\n" + nano + "\n" + large + "\n" + vision + "\n" + code +
             "\n], selection: .constant(\"sample-nano\"), style: .list)"},
        {"empty list",
         &AIDescriptors::modelPicker,
         "empty",
         {},
         "PelyxModelPicker(models: [], selection: .constant(nil), style: .list)"},
        {"titled, no selection, all five",
         &AIDescriptors::modelPicker,
         "none",
         {{"count", V::number(5)}},
         "PelyxModelPicker(\"Choose a sample model\", models: [\n" + nano + "\n" + large + "\n" + vision + "\n" + code +
             "\n" + voice + "\n], selection: .constant(nil), style: .list)"},
        {"available only as a menu",
         &AIDescriptors::modelPicker,
         "available",
         {{"style", V::choice("menu")}},
         "PelyxModelPicker(models: [\n" + nano + "\n" + large + "\n" + code +
             "\n], selection: .constant(\"sample-large\"))"},
        {"unknown selection falls back to nano",
         &AIDescriptors::modelPicker,
         "menu",
         {{"selection", V::choice("sample-voice")}, {"count", V::number(1)}},
         "PelyxModelPicker(models: [\n" + nano + "\n], selection: .constant(\"sample-nano\"))"},
    });
}

TEST(AIDescriptorsTests, AgentPanelSnippetWritesTheSampleTaskWithItsSteps) {
    // Expected after the call while cancelling is on; the last case turns it off, and the snippet
    // then ends at the closing parenthesis.
    const std::string cancelClosure = " { task in\n    // cancel the task\n}";
    // A pending status is left out: the steps after the current one have neither status nor
    // detail, and the queued task has no status and no steps argument. In the failed case it is
    // the second step that failed, and errorMessage follows the steps.
    expectSnippets({
        {"defaults",
         &AIDescriptors::agentPanel,
         "",
         {},
         "PelyxAgentPanel(tasks: [\n"
         "    PelyxAgentTask(id: \"t1\", title: \"Prepare the weekly site digest\", status: .running, steps: [\n"
         "        PelyxAgentStep(id: \"s1\", title: \"Collect the site notes\", status: .succeeded, detail: \"12 notes "
         "found\"),\n"
         "        PelyxAgentStep(id: \"s2\", title: \"Group by topic\", status: .running, detail: \"Topic 3 of 5\"),\n"
         "        PelyxAgentStep(id: \"s3\", title: \"Write the digest\"),\n"
         "        PelyxAgentStep(id: \"s4\", title: \"Send for review\"),\n"
         "    ]),\n"
         "])" +
             cancelClosure},
        {"failed",
         &AIDescriptors::agentPanel,
         "failed",
         {},
         "PelyxAgentPanel(tasks: [\n"
         "    PelyxAgentTask(id: \"t1\", title: \"Rename the survey files\", status: .failed, steps: [\n"
         "        PelyxAgentStep(id: \"s1\", title: \"Collect the site notes\", status: .succeeded, detail: \"12 notes "
         "found\"),\n"
         "        PelyxAgentStep(id: \"s2\", title: \"Group by topic\", status: .failed, detail: \"Topic 3 of 5\"),\n"
         "        PelyxAgentStep(id: \"s3\", title: \"Write the digest\"),\n"
         "    ], errorMessage: \"A file with this name already exists.\"),\n"
         "])" +
             cancelClosure},
        {"queued",
         &AIDescriptors::agentPanel,
         "queued",
         {},
         "PelyxAgentPanel(tasks: [\n    PelyxAgentTask(id: \"t1\", title: \"Export the drawings as PDF\"),\n])" +
             cancelClosure},
        {"queued without cancel",
         &AIDescriptors::agentPanel,
         "queued",
         {{"cancel", V::bool_(false)}},
         "PelyxAgentPanel(tasks: [\n    PelyxAgentTask(id: \"t1\", title: \"Export the drawings as PDF\"),\n])"},
    });
}

// Reduces a task to its statuses in step order, so that one comparison covers both the number of
// steps and the status of each.
std::vector<S> stepStatuses(const PelyxAgentTask& task) {
    std::vector<S> statuses;
    for (const PelyxAgentStep& step : task.steps) statuses.push_back(step.status);
    return statuses;
}

// The current step is the second, or the first when there is just one. In running, failed and
// cancelled tasks the step before it has succeeded, and it takes the task's own status; later
// steps are pending, or cancelled in a cancelled task. Pending and succeeded tasks have one status
// throughout.
TEST(AIDescriptorsTests, SampleTaskStepsFollowTheTaskStatusAroundTheCurrentStep) {
    struct Case {
        S status;
        // A double, so that fractions can be tried: 2.9 is expected to give two steps, which means
        // the fraction is cut off and not rounded.
        double steps;
        std::vector<S> expected;
    };
    const std::vector<Case> cases{
        {S::running, 4, {S::succeeded, S::running, S::pending, S::pending}},
        {S::running, 1, {S::running}},
        {S::running, 0, {}},
        {S::failed, 2, {S::succeeded, S::failed}},
        {S::cancelled, 4, {S::succeeded, S::cancelled, S::cancelled, S::cancelled}},
        {S::cancelled, 1, {S::cancelled}},
        {S::pending, 3, {S::pending, S::pending, S::pending}},
        {S::succeeded, 2.9, {S::succeeded, S::succeeded}},
    };
    for (const Case& c : cases) {
        const PelyxAgentTask task = AIDescriptors::sampleAgentTask("Digest", c.status, c.steps, "");
        // Status and step count are printed on failure, since the cases share this line and could
        // not be told apart otherwise.
        EXPECT_EQ(stepStatuses(task), c.expected) << rawValue(c.status) << " " << c.steps;
        EXPECT_EQ(task.status, c.status);
        // The empty message passed in must come back as no message at all, not as an empty text.
        EXPECT_EQ(task.errorMessage, std::nullopt);
    }
    // Step ids count from 1, so index 2 is s3. With the second step current, the third is still
    // pending and has no detail. The message is kept even though the task is running.
    const PelyxAgentTask task = AIDescriptors::sampleAgentTask("Digest", S::running, 3, "Disk full");
    EXPECT_EQ(task.steps[2].id, "s3");
    EXPECT_EQ(task.steps[2].detail, std::nullopt);
    EXPECT_EQ(task.errorMessage, "Disk full");
}

TEST(AIDescriptorsTests, CancellingATaskCancelsItsUnfinishedStepsOnly) {
    // The steps of this task have succeeded and failed, so neither is unfinished. It gets the id
    // t2 because the cancel below names t1 and the test needs a task that does not match.
    PelyxAgentTask failedStep = AIDescriptors::sampleAgentTask("Other", S::failed, 2, "");
    failedStep.id = "t2";
    const std::vector<PelyxAgentTask> tasks{AIDescriptors::sampleAgentTask("Digest", S::running, 4, ""), failedStep};
    // The result is a new list; tasks itself stays unchanged, which the last check relies on.
    const std::vector<PelyxAgentTask> after = AIDescriptors::cancellingTask(tasks, "t1");
    EXPECT_EQ(after[0].status, S::cancelled);
    // The succeeded first step keeps its status, while the running one and the two pending ones
    // turn to cancelled.
    EXPECT_EQ(stepStatuses(after[0]), (std::vector<S>{S::succeeded, S::cancelled, S::cancelled, S::cancelled}));
    EXPECT_EQ(after[1], failedStep) << "other tasks stay as they are";
    // An id that matches no task gives back an equal list.
    EXPECT_EQ(AIDescriptors::cancellingTask(tasks, "missing"), tasks);
}

}  // namespace

}  // namespace ai_descriptors_tests
