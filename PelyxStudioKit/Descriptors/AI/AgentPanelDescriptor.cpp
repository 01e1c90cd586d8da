/*
 * Describes the agent panel for the inspector: its fields, ready-made variants, live preview and
 * Swift snippet. Both outputs start from task, which turns the current values into one sample
 * task. The preview then translates the step texts and keeps the task in a binding, so that
 * cancelling updates the panel in place. The snippet writes the untranslated task as nested Swift
 * source, from the steps outwards.
 */
#include "DODivadAI/PelyxAgentPanel.h"
#include "DODivadAI/PelyxAgentStep.h"
#include "DODivadAI/PelyxAgentTask.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/AI/AIDescriptors.h"
#include "PelyxStudioKit/Descriptors/AI/AISampleContent.h"
#include "PelyxStudioKit/Descriptors/AI/internal/AIPreviewHosts.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/BoundPreview.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace agent_panel_descriptor {
namespace {

using SwiftLiteral::string;
using Tasks = std::vector<PelyxAgentTask>;

const TextKey title{"title", StudioKey("Task title"), {.default_ = "Prepare the weekly site digest", .maxLength = 80}};
const ChoiceKey<PelyxAgentStatus> status{"status",
                                         StudioKey("Task status"),
                                         {{PelyxAgentStatus::pending, "pending", StudioKey("Pending")},
                                          {PelyxAgentStatus::running, "running", StudioKey("Running")},
                                          {PelyxAgentStatus::succeeded, "succeeded", StudioKey("Succeeded")},
                                          {PelyxAgentStatus::failed, "failed", StudioKey("Failed")},
                                          {PelyxAgentStatus::cancelled, "cancelled", StudioKey("Cancelled")}},
                                         PelyxAgentStatus::running};
// The upper bound matches the four entries of sampleAgentSteps; change both together.
const NumberKey steps{"steps", StudioKey("Steps"), {.lower = 0, .upper = 4, .step = 1, .default_ = 4}};
// Empty by default, which leaves the task's errorMessage unset and keeps the argument out of the
// snippet.
const TextKey error{"error", StudioKey("Error message"), {.default_ = "", .maxLength = 120}};
const ToggleKey cancel{"cancel", StudioKey("Cancel button"), true};

PelyxAgentTask task(const InspectorValues& values) {
    return AIDescriptors::sampleAgentTask(values[title], values[status], values[steps], values[error]);
}

// The task as the preview shows it: the sample step texts read in the studio's language.
PelyxAgentTask shownTask(PelyxAgentTask task) {
    for (PelyxAgentStep& step : task.steps) {
        step.title = StudioL10n::text(step.title);
        if (step.detail) step.detail = StudioL10n::text(*step.detail);
    }
    return task;
}

ui::View agentPanelPreview(const InspectorValues& values) {
    // Read up front so that the content closure captures a plain bool and needs no reference to
    // the inspector values when it runs.
    const bool cancels = values[cancel];
    return ui::View(AISampleLabelled{
                        .content = BoundPreview<Tasks>{.initial = {shownTask(task(values))},
                                                       .content =
                                                           [cancels](ui::Binding<Tasks> tasks) {
                                                               PelyxAgentPanel panel{.tasks = tasks.get()};
                                                               if (cancels) {
                                                                   // Set only while the cancel field is on; otherwise
                                                                   // onCancel keeps its default. The closure holds the
                                                                   // binding by value, so it can still read and replace
                                                                   // the tasks after the enclosing closure has
                                                                   // returned.
                                                                   panel.onCancel =
                                                                       [tasks](const PelyxAgentTask& cancelled) {
                                                                           // Replaces the whole list through the binding,
                                                                           // because cancellingTask returns a changed copy and
                                                                           // leaves the bound tasks as they were.
                                                                           tasks.set(AIDescriptors::cancellingTask(
                                                                               tasks.get(), cancelled.id));
                                                                       };
                                                               }
                                                               return ui::View(panel);
                                                           }},
                    })
        .id(previewIdentity(values));
}

// "status: .running"; nothing for the kit's default, which the task and the step state apart.
void appendStatus(std::vector<std::string>& arguments, PelyxAgentStatus value, PelyxAgentStatus kitDefault) {
    if (auto shown = SnippetText::caseArgument("status", value, kitDefault)) arguments.push_back(*shown);
}

// One entry of the steps array, at eight spaces because it sits inside the task, which itself sits
// inside the tasks array. For the first sample step the arguments include id: "s1", title:
// "Collect the site notes" and detail: "12 notes found".
std::string stepLine(const PelyxAgentStep& step) {
    std::vector<std::string> arguments{"id: " + string(step.id), "title: " + string(step.title)};
    // A default-constructed step supplies the default to compare with, so the snippet follows the
    // kit if that default changes.
    appendStatus(arguments, step.status, PelyxAgentStep{}.status);
    if (step.detail) arguments.push_back("detail: " + string(*step.detail));
    return "        PelyxAgentStep(" + SnippetText::joined(arguments, ", ") + "),";
}

std::string agentPanelSnippet(const InspectorValues& values) {
    const PelyxAgentTask sample = task(values);
    std::vector<std::string> arguments{"id: " + string(sample.id), "title: " + string(sample.title)};
    appendStatus(arguments, sample.status, PelyxAgentTask{}.status);
    // With no steps the argument is left out altogether, as in the queued variant.
    if (!sample.steps.empty()) {
        std::vector<std::string> lines;
        for (const PelyxAgentStep& step : sample.steps) lines.push_back(stepLine(step));
        arguments.push_back("steps: [\n" + SnippetText::joined(lines, "\n") + "\n    ]");
    }
    if (sample.errorMessage) arguments.push_back("errorMessage: " + string(*sample.errorMessage));
    // The arguments must stay in the order they were pushed, since Swift does not accept labelled
    // arguments out of their declared order.
    std::string text =
        "PelyxAgentPanel(tasks: [\n    PelyxAgentTask(" + SnippetText::joined(arguments, ", ") + "),\n])";
    // Added as a trailing closure, so it has to follow the closing parenthesis.
    if (values[cancel]) text += " { task in\n    // cancel the task\n}";
    return text;
}

// A variant names just the values it sets. Failed, with 3 steps, gives succeeded, failed, pending;
// succeeded, with 2, gives both succeeded; cancelled sets no step count and so relies on the
// field's own.
ComponentDescriptor agentPanelDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-agent-panel",
        .fields = {title, status, steps, error, cancel},
        .variants =
            {
                {.id = "failed",
                 .title = StudioKey("Failed"),
                 .values = {status(PelyxAgentStatus::failed), title("Rename the survey files"), steps(3),
                            error("A file with this name already exists.")}},
                {.id = "succeeded",
                 .title = StudioKey("Succeeded"),
                 .values = {status(PelyxAgentStatus::succeeded), steps(2)}},
                {.id = "queued",
                 .title = StudioKey("Queued"),
                 .values = {status(PelyxAgentStatus::pending), steps(0), title("Export the drawings as PDF")}},
                {.id = "cancelled", .title = StudioKey("Cancelled"), .values = {status(PelyxAgentStatus::cancelled)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = agentPanelPreview,
        .snippet = agentPanelSnippet,
    });
}

}  // namespace
}  // namespace agent_panel_descriptor

ComponentDescriptor AIDescriptors::agentPanel() { return agent_panel_descriptor::agentPanelDescriptor(); }
