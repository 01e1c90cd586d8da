#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DODivadAI/PelyxAgentTask.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

// The kit's view of an AI agent's work: a column of task cards on the opaque themed surface
// (never glass), each with a status tile, the title and status, a cancel button while the
// task can be cancelled, a progress bar over its steps, its error message, and a disclosure
// control that opens a timeline of the steps.
//
//   PelyxAgentPanel{.tasks = model->tasks(), .onCancel = [model](const PelyxAgentTask& t) { model->cancel(t.id); }}
//
// Contract:
// - With no tasks the panel shows the kit's "no data" line and nothing else.
// - Which cards are open is `expandedTaskIDs` when given (read, and written one id at a time
//   as the user toggles a card), else the panel's own set, seeded once, when the panel first
//   appears, with the running and failed tasks. Later task updates never reseed it: a panel
//   first shown without tasks keeps every task that arrives later closed until opened.
// - The cancel button shows only with `onCancel` and a cancellable task; it reports the
//   card's task and changes nothing itself: the caller updates the tasks.
// - A task without steps has no progress row and no steps section, whatever the set says.
// - Opening and closing animate with the theme's fast motion (a short ease-in-out under
//   Reduce Motion); a running task's tile pulses unless Reduce Motion is on.
// - The panel does not scroll; place it in a scroll view when it may grow tall.
struct PelyxAgentPanel : ui::Component<PelyxAgentPanel> {
    std::vector<PelyxAgentTask> tasks;
    std::optional<ui::Binding<std::set<std::string>>> expandedTaskIDs;
    // Asked to cancel a task; absent means no cancel buttons. Main actor.
    std::function<void(const PelyxAgentTask&)> onCancel;

    ui::View body(ui::Context& cx) const;
};
