/*
 * Supplies fixed sample records and derives an agent task from them. The lists are function-local
 * statics, built on first use and handed out by const reference, so callers copy an entry before
 * changing it. The model preview passes its copies through shownModel, while the snippets read the
 * lists untouched. sampleAgentTask and cancellingTask return new values, so neither changes the
 * shared lists.
 */
#include "PelyxStudioKit/Descriptors/AI/AISampleContent.h"

#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace AIDescriptors {

const std::vector<PelyxPromptAttachment>& sampleAttachments() {
    static const std::vector<PelyxPromptAttachment> attachments{
        {"a1", "facade-options.pdf", "doc.richtext"},
        {"a2", "site-plan.png", "photo"},
        {"a3", "cost-notes.txt", "doc.text"},
    };
    return attachments;
}

const std::vector<SampleModel>& sampleModels() {
    using C = PelyxModelCapabilities;
    using A = PelyxModelAvailability;
    // Each entry states its capabilities and availability twice, as values and as Swift text.
    // Nothing ties the two together, so change both at once.
    static const std::vector<SampleModel> models{
        {{"sample-nano", "Sample Nano", "On this device", C::text, A::local()}, "[.text]", ".local"},
        {{"sample-large", "Sample Large", "Example Cloud", {C::text, C::vision, C::tools, C::reasoning}, A::remote()},
         "[.text, .vision, .tools, .reasoning]",
         ".remote"},
        {{"sample-vision", "Sample Vision", "On this device", {C::text, C::vision}, A::unavailable("Not downloaded")},
         "[.text, .vision]",
         ".unavailable(reason: \"Not downloaded\")"},
        {{"sample-code", "Sample Code", "Example Cloud", {C::text, C::code, C::tools}, A::remote()},
         "[.text, .code, .tools]",
         ".remote"},
        {{"sample-voice", "Sample Voice", "Example Cloud", C::audio, A::unavailable("Sign-in required")},
         "[.audio]",
         ".unavailable(reason: \"Sign-in required\")"},
    };
    return models;
}

PelyxModelInfo shownModel(PelyxModelInfo model) {
    model.provider = StudioL10n::text(model.provider);
    // Only a model that cannot be selected has a reason to look up; the others keep their
    // availability as it is.
    if (!model.availability.isSelectable())
        model.availability = PelyxModelAvailability::unavailable(StudioL10n::text(model.availability.reason()));
    return model;
}

const std::vector<PelyxModelInfo>& promptBarAccessoryModels() {
    using C = PelyxModelCapabilities;
    static const std::vector<PelyxModelInfo> models{
        {"sample-large",
         "Sample Large",
         "Example Cloud",
         {C::text, C::vision, C::tools},
         PelyxModelAvailability::remote()},
        {"sample-nano", "Sample Nano", "On this device", C::text, PelyxModelAvailability::local()},
    };
    return models;
}

const std::vector<SampleAgentStep>& sampleAgentSteps() {
    static const std::vector<SampleAgentStep> steps{
        {"Collect the site notes", "12 notes found"},
        {"Group by topic", "Topic 3 of 5"},
        {"Write the digest", std::nullopt},
        {"Send for review", std::nullopt},
    };
    return steps;
}

namespace {

// Status of one zero-based step in a task whose active step is current. With current 1 and four
// steps, a running task gives succeeded, running, pending, pending, and a cancelled one gives
// succeeded followed by three cancelled.
PelyxAgentStatus stepStatus(PelyxAgentStatus task, long step, long current) {
    switch (task) {
        case PelyxAgentStatus::pending:
        case PelyxAgentStatus::succeeded: return task;
        case PelyxAgentStatus::running:
        case PelyxAgentStatus::failed:
            return step < current ? PelyxAgentStatus::succeeded : step == current ? task : PelyxAgentStatus::pending;
        case PelyxAgentStatus::cancelled:
            return step < current ? PelyxAgentStatus::succeeded : PelyxAgentStatus::cancelled;
    }
    // Covers a value outside the listed cases, as the switch has no default.
    return PelyxAgentStatus::pending;
}

}  // namespace

PelyxAgentTask sampleAgentTask(const std::string& title, PelyxAgentStatus status, double steps,
                               const std::string& errorMessage) {
    const std::vector<SampleAgentStep> templates = firstSampleItems(sampleAgentSteps(), steps);
    // Once there are two steps the second is the current one.
    const long count = static_cast<long>(templates.size());
    // Zero-based: four steps give 1, one step gives 0, and no steps give -1, which goes unused
    // because the loop then does not run.
    const long current = count - 1 <= 0 ? count - 1 : 1;
    PelyxAgentTask task{.id = "t1", .title = title, .status = status};
    for (long index = 0; index < count; ++index) {
        const SampleAgentStep& step = templates[static_cast<std::size_t>(index)];
        task.steps.push_back({.id = "s" + std::to_string(index + 1),
                              .title = step.title,
                              .status = stepStatus(status, index, current),
                              .detail = step.detail});
    }
    // An empty text leaves the optional unset. The status plays no part in this.
    if (!errorMessage.empty()) task.errorMessage = errorMessage;
    return task;
}

// Works on its own copy of the list, so the caller has to store the result.
std::vector<PelyxAgentTask> cancellingTask(std::vector<PelyxAgentTask> tasks, const std::string& taskID) {
    for (PelyxAgentTask& task : tasks) {
        if (task.id != taskID) continue;
        task.status = PelyxAgentStatus::cancelled;
        for (PelyxAgentStep& step : task.steps) {
            // In a running four-step sample, the first step stays succeeded while the running step
            // and the two pending ones become cancelled.
            if (!isTerminal(step.status)) step.status = PelyxAgentStatus::cancelled;
        }
    }
    return tasks;
}

}  // namespace AIDescriptors
