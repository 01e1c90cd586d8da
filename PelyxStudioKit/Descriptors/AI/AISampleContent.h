#pragma once

// The fixed sample content of the AI previews and snippets: attachments, models, agent steps,
// and the agent task the panel's fields describe. Texts are English; the previews look the
// sample-scene ones up (providers, reasons, step titles) while the snippets write them as they
// stand.

#include <optional>
#include <string>
#include <vector>

#include "DODivadAI/PelyxAgentTask.h"
#include "DODivadAI/PelyxModelInfo.h"
#include "DODivadAI/PelyxPromptAttachment.h"

namespace AIDescriptors {

// "facade-options.pdf", "site-plan.png", "cost-notes.txt" (ids "a1" to "a3").
const std::vector<PelyxPromptAttachment>& sampleAttachments();

// One model of the picker's sample list, with the Swift text the snippet writes for its
// capabilities ("[.text, .vision]") and availability (".remote", `.unavailable(reason: "…")`).
struct SampleModel {
    PelyxModelInfo info;
    std::string capabilities;
    std::string availability;
};
// Nano (on this device), Large, Vision (not downloaded), Code, Voice (sign-in required).
const std::vector<SampleModel>& sampleModels();

// The model as the previews show it: the provider and an unavailable model's reason are sample
// texts, read in the studio's language; the name is a name and stays as it is.
PelyxModelInfo shownModel(PelyxModelInfo model);

// The two models of the prompt bar's model chip: Large (text, vision, tools) and Nano.
const std::vector<PelyxModelInfo>& promptBarAccessoryModels();

struct SampleAgentStep {
    std::string title;
    std::optional<std::string> detail;
};
// Collect the site notes, group by topic, write the digest, send for review.
const std::vector<SampleAgentStep>& sampleAgentSteps();

// Task "t1" with the first `steps` sample steps ("s1"...). Steps before the current one (the
// second, or the only one) have succeeded; the current one takes a running or failed task's
// status and a cancelled task's cancellation, which the later steps share; otherwise later steps
// are pending. A pending task's steps are all pending, a succeeded task's all succeeded.
PelyxAgentTask sampleAgentTask(const std::string& title, PelyxAgentStatus status, double steps,
                               const std::string& errorMessage);

// The tasks after cancelling the one with this id: it and its unfinished steps become
// cancelled, finished steps and other tasks keep their status.
std::vector<PelyxAgentTask> cancellingTask(std::vector<PelyxAgentTask> tasks, const std::string& taskID);

}  // namespace AIDescriptors
