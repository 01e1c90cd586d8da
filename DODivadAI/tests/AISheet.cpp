/*
 * Builds one fixed-size view tree that sets sample AI components over a coloured backdrop.
 * aiSheet() stacks the backdrop under a row of three columns, and conversation(), agents() and
 * models() each fill one column with hard-coded sample data. The components get constant bindings
 * and callbacks with empty bodies, so their buttons can appear although a tap changes no data
 * here. The functions share only the layout constants and keep nothing between calls.
 */
#include "AISheet.h"

#include "DODivadAI/PelyxAgentPanel.h"
#include "DODivadAI/PelyxChatBubble.h"
#include "DODivadAI/PelyxModelPicker.h"
#include "DODivadAI/PelyxPromptBar.h"
#include "DODivadAI/PelyxThinkingIndicator.h"
#include "DODivadTesting/SheetColumn.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Gradient.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace ai_sheet {

namespace {

constexpr double margin = 28;
constexpr double gutter = 24;
// What is left of the sheet's width after two margins and two gutters, split in three: (1280 - 56
// - 48) / 3 = 392. A fourth column would need both the divisor and the number of gutters changed.
constexpr double columnWidth = (sheetSize.width - 2 * margin - 2 * gutter) / 3;

using Caps = PelyxModelCapabilities;

ui::View backdrop() {
    const ui::LinearGradient wash{
        ui::Gradient::evenlySpaced(
            {ui::Color::fromHex(0x7C9CFF), ui::Color::fromHex(0xC9A7F5), ui::Color::fromHex(0x7FD8C9)}),
        ui::UnitPoint::topLeading, ui::UnitPoint::bottomTrailing};
    // Later children are drawn over earlier ones, so the gradient comes first and the circles lie
    // on it. Their positions are plain numbers that do not follow sheetSize if it changes.
    return ui::ZStack({ui::Rectangle().fill(wash),
                       ui::Circle().fill(ui::Color::fromHex(0xF59E7A, 0.8)).frame(340, 340).position(1080, 690),
                       ui::Circle().fill(ui::Color::fromHex(0x5B6CF0, 0.7)).frame(300, 300).position(220, 120)});
}

// The three columns all pass through here and so get the same width; one built another way could
// break the sum that fills the sheet from margin to margin.
ui::View column(std::string title, std::vector<ui::View> items) {
    return kit_test::sheetColumn(std::move(title), std::move(items), columnWidth, 14);
}

ui::View conversation() {
    // One message with every kind of block: it reads as a paragraph, a quote, a second paragraph
    // and fenced code in the language swift. The adjacent literals join into one string, so the
    // second code line keeps its indent of four spaces.
    const std::string code =
        "The note says:\n> Net rent rose 2.1 % over the quarter.\nAs a filter:\n```swift\nlet growth = rent\n    "
        ".change(over: .quarter)\n```";
    // The bubbles go through a user message, a finished answer, one still streaming and a failed
    // tool message. The failed one carries an empty onRetry because the bubble offers its retry
    // button only when a callback is set.
    return column(
        "Conversation",
        {PelyxChatBubble{.message = PelyxChatMessage("q1", PelyxChatRole::user,
                                                     "Can you sum up the Harbour Yard note in two points?")},
         PelyxChatBubble{.message = PelyxChatMessage("a1", PelyxChatRole::assistant, code)},
         PelyxChatBubble{.message = PelyxChatMessage("a2", PelyxChatRole::assistant,
                                                     "Two leases come up for renewal in October, so",
                                                     PelyxChatMessageState::streaming())},
         PelyxChatBubble{.message = PelyxChatMessage("a3", PelyxChatRole::tool, "Occupancy held at 94 % over the",
                                                     PelyxChatMessageState::failed("The connection was interrupted.")),
                         .onRetry = [] {}},
         PelyxThinkingIndicator{.kind = PelyxActivityKind::searching, .label = "Searching the project files"},
         PelyxThinkingIndicator{.kind = PelyxActivityKind::reading,
                                .label = "Reading facade-options.pdf",
                                .style = PelyxThinkingIndicatorStyle::plain}});
}

ui::View agents() {
    // Steps s3 and s4 name no status and take the default of the step type.
    const PelyxAgentTask running{
        .id = "t1",
        .title = "Prepare the weekly site digest",
        .status = PelyxAgentStatus::running,
        .steps = {
            {.id = "s1",
             .title = "Collect the site notes",
             .status = PelyxAgentStatus::succeeded,
             .detail = "12 notes found"},
            {.id = "s2", .title = "Group by topic", .status = PelyxAgentStatus::running, .detail = "Topic 3 of 5"},
            {.id = "s3", .title = "Write the digest"},
            {.id = "s4", .title = "Send for review"}}};
    // Carries an error at both levels, one on the step that failed and one that sums up the whole
    // task.
    const PelyxAgentTask failed{
        .id = "t2",
        .title = "Rename the survey files",
        .status = PelyxAgentStatus::failed,
        .steps = {{.id = "s1", .title = "List the files", .status = PelyxAgentStatus::succeeded},
                  {.id = "s2",
                   .title = "Rename",
                   .status = PelyxAgentStatus::failed,
                   .errorMessage = "A file with this name already exists."}},
        .errorMessage = "2 of 9 files were not renamed."};
    const PelyxAgentTask done{.id = "t3",
                              .title = "Export the drawings as PDF",
                              .status = PelyxAgentStatus::succeeded,
                              .steps = {{.id = "s1", .title = "Export", .status = PelyxAgentStatus::succeeded}}};
    // No set of open ids is passed, so the panel chooses: the running and the failed task start
    // open, the finished one closed. The empty onCancel brings out the cancel button, which only
    // the running task can have here.
    return column("Agent",
                  {PelyxAgentPanel{.tasks = {running, failed, done}, .onCancel = [](const PelyxAgentTask&) {}}});
}

ui::View models() {
    // Covers a local, an unavailable and two remote models; Caps{...} merges several capabilities
    // into one value.
    const std::vector<PelyxModelInfo> catalogue{
        {"sample-nano", "Sample Nano", "On this device", Caps::text, PelyxModelAvailability::local()},
        {"sample-large", "Sample Large", "Example Cloud", Caps{Caps::text, Caps::vision, Caps::tools, Caps::reasoning},
         PelyxModelAvailability::remote()},
        {"sample-vision", "Sample Vision", "On this device", Caps{Caps::text, Caps::vision},
         PelyxModelAvailability::unavailable("Not downloaded")},
        {"sample-code", "Sample Code", "Example Cloud", Caps{Caps::text, Caps::code, Caps::tools},
         PelyxModelAvailability::remote()},
    };
    // This id has to match an entry of the catalogue above, here the second one.
    const auto chosen = ui::Binding<std::optional<std::string>>::constant(std::string("sample-large"));
    const std::vector<PelyxPromptAttachment> files{{"a1", "facade-options.pdf", "doc.richtext"},
                                                   {"a2", "site-plan.png", "photo"}};
    // Serves as the accessory of both prompt bars. It leaves the style at its default, while the
    // picker in the column asks for the list.
    const PelyxModelPicker chip{.models = catalogue, .selection = chosen};
    // The first bar has a text and two files ready to send; the second is empty and has
    // isResponding set, as while an answer is arriving.
    return column("Models and prompt",
                  {PelyxModelPicker{.models = catalogue, .selection = chosen, .style = PelyxModelPickerStyle::list},
                   PelyxPromptBar{.text = ui::Binding<std::string>::constant(
                                      "Compare the two facade options and list what drives the cost of each."),
                                  .attachments = files,
                                  .onSend = [](const std::string&) {},
                                  .onStop = [] {},
                                  .onAttach = [] {},
                                  .onRemoveAttachment = [](const PelyxPromptAttachment&) {},
                                  .accessory = chip},
                   PelyxPromptBar{.text = ui::Binding<std::string>::constant(""),
                                  .isResponding = true,
                                  .onSend = [](const std::string&) {},
                                  .onStop = [] {},
                                  .accessory = chip}});
}

}  // namespace

ui::View aiSheet() {
    // The backdrop comes first so that the columns are drawn over it. Across, the parts add up to
    // the full width: 28 + 3 * 392 + 2 * 24 + 28 = 1280. Top alignment starts columns of unequal
    // height on one line.
    return ui::ZStack(
        ui::Alignment::topLeading,
        {backdrop(),
         ui::HStack(ui::VerticalAlignment::top, gutter, {conversation(), agents(), models()}).padding(margin)});
}

}  // namespace ai_sheet
