/*
 * Simulates a chat around the prompt bar: sending adds the prompt to a list and raises a flag, and
 * a timed task lowers it again. That flag ties the parts together, since it shows the indicator
 * under the prompts, tells the bar a response is running and identifies the task. Stopping lowers
 * the same flag by hand. Attachments and the model choice have states of their own, and sending
 * uses neither.
 */
#include "DODivadExamples/PelyxPromptBarExample.h"

#include <algorithm>
#include <chrono>

#include "DODivadAI/PelyxModelInfo.h"
#include "DODivadAI/PelyxModelPicker.h"
#include "DODivadAI/PelyxPromptBar.h"
#include "DODivadAI/PelyxThinkingIndicator.h"
#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/ExampleTexts.h"
#include "Platform/Foundation/Task.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxPromptBarExample>);

namespace {

using namespace std::chrono_literals;

// The same ids as the model picker screen's, with other capabilities: each screen has its own.
const std::vector<PelyxModelInfo>& promptModels() {
    using Caps = PelyxModelCapabilities;
    // The constructor's start choice, "sample-large", has to be one of these ids.
    static const std::vector<PelyxModelInfo> models{
        {"sample-large", "Sample Large", "Example Cloud (sample)", Caps{Caps::text, Caps::tools},
         PelyxModelAvailability::remote()},
        {"sample-nano", "Sample Nano", "On this device (sample)", Caps::text, PelyxModelAvailability::local()},
    };
    return models;
}

constexpr auto simulatedResponseTime = 3s;

}  // namespace

// The counter starts at 3 because "a1" and "a2" are taken by the two attachments here.
PelyxPromptBarExample::PelyxPromptBarExample()
    : isResponding_(false),
      attachments_{{"a1", "sample-report.pdf", "doc.richtext"},
                   {"a2", "a-sample-image-with-a-rather-long-file-name.png", "photo"}},
      nextAttachment_(3),
      modelID_("sample-large") {}

ui::View PelyxPromptBarExample::body(ui::Context& cx) const {
    const auto draft = cx.state("draft", draft_);
    const auto isResponding = cx.state("isResponding", isResponding_);
    const auto sent = cx.state("sent", sent_);
    const auto attachments = cx.state("attachments", attachments_);
    const auto nextAttachment = cx.state("nextAttachment", nextAttachment_);
    const auto modelID = cx.state("modelID", modelID_);

    // This one copy gives the row count and is captured by the row builder, so an index stays in
    // range even if the state changes later. Rows go by index, not text, so sending the same
    // prompt twice gives two rows.
    const std::vector<std::string> prompts = sent.get();
    const ui::View transcript = ui::ScrollView(ui::VStack(
        ui::HorizontalAlignment::leading, 8,
        {
            ui::ForEach::indices(static_cast<int>(prompts.size()),
                                 [prompts](int index) {
                                     return ui::View(ui::Text(prompts[static_cast<std::size_t>(index)]))
                                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading});
                                 }),
            ui::when(isResponding.get(),
                     [] {
                         return PelyxThinkingIndicator{
                             .kind = PelyxActivityKind::writing,
                             .label = ui::Text(ui::LocalizedStringKey{"Simulating a response"}).plainText()};
                     }),
        }));

    // The draft and the model id are passed as bindings, which can be written through. The flag
    // and the attachments are plain values, so changes to them come back through the handlers
    // below.
    const PelyxPromptBar bar{
        .text = draft.binding(),
        .placeholder = ui::LocalizedStringKey{"Ask the sample assistant"},
        .isResponding = isResponding.get(),
        .attachments = attachments.get(),
        .lineLimit = {1, 6},
        .onSend =
            [sent, isResponding](const std::string& prompt) {
                // Setting the state replaces the whole list, so the handler copies it, appends to
                // the copy and hands that back.
                std::vector<std::string> next = sent.get();
                next.push_back(prompt);
                sent.set(std::move(next));
                isResponding.set(true);
            },
        .onStop = [isResponding] { isResponding.set(false); },
        .onAttach =
            [attachments, nextAttachment] {
                // The number goes into both the id and the file name, giving "a3" and
                // "sample-3.txt" first. Removing an attachment does not lower the counter.
                // Numbering by list size would repeat ids: with "a1" removed, one attachment is
                // left, and size plus one would make a second "a2".
                const std::string number = std::to_string(nextAttachment.get());
                std::vector<PelyxPromptAttachment> next = attachments.get();
                next.push_back({"a" + number, "sample-" + number + ".txt", "paperclip"});
                attachments.set(std::move(next));
                nextAttachment.set(nextAttachment.get() + 1);
            },
        .onRemoveAttachment =
            [attachments](const PelyxPromptAttachment& removed) {
                std::vector<PelyxPromptAttachment> next = attachments.get();
                // Matches by id, so an attachment with the same name would stay. An id that is not
                // in the list removes nothing.
                std::erase_if(next, [&](const PelyxPromptAttachment& a) { return a.id == removed.id; });
                attachments.set(std::move(next));
            },
        .accessory = PelyxModelPicker{.models = promptModels(), .selection = modelID.binding()},
    };

    // One simulated response at a time: a change of the flag cancels the sleeping task (a stop,
    // or the end of the response) and starts the next, so a cancelled sleep never ends a later
    // response early.
    const bool responding = isResponding.get();
    return ui::View(ui::VStack(ui::HorizontalAlignment::leading, 12,
                               {
                                   example_texts::caption(
                                       "Sample data · nothing is sent anywhere; prompts are only listed below."),
                                   transcript,
                                   bar,
                               }))
        .padding()
        .background(ui::Color::windowBackground)
        .task(ui::AnyHashable(responding), [isResponding, responding]() -> fnd::Task {
            // The task also runs while the flag is down, on first display and after each response
            // or stop. It then ends at once and leaves the state alone.
            if (!responding) co_return;
            // Sent at 0 s, a prompt's response ends at about 3 s. If it is stopped at 1 s and
            // another is sent at 2 s, the new wait runs to about 5 s; an old sleep left running
            // would have ended it at 3 s.
            co_await fnd::sleep(simulatedResponseTime);
            // Lowering the flag changes the task's identity, so the task starts once more and
            // leaves through the early return above.
            isResponding.set(false);
        });
}
