/*
 * Shows a panel of simulated tasks and changes them when a button is pressed. The task list lives
 * in one state, which the body reads to fill the first panel. Cancelling and advancing follow the
 * same path: the callback takes the current list, a helper works on its own copy, and the changed
 * list is set back whole. The helpers touch no shared data, so the state has a single place where
 * it is replaced in each callback.
 */
#include "DODivadExamples/PelyxAgentPanelExample.h"

#include <algorithm>

#include "DODivadAI/PelyxAgentPanel.h"
#include "DODivadComponents/PelyxButton.h"
#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/ExampleTexts.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"

// Stops the build here when the type no longer meets PelyxExample, rather than at some later use
// of it.
static_assert(PelyxExample<PelyxAgentPanelExample>);

namespace {

using Tasks = std::vector<PelyxAgentTask>;

// Every task status, and every step status, once at least. Step ids repeat between tasks.
const Tasks& sampleTasks() {
    using enum PelyxAgentStatus;
    // Built on the first call and constant afterwards. t1 alone starts out running, so it is the
    // task that advancing moves; t4 leaves out its steps, which gives the panel a task with an
    // empty step list.
    static const Tasks tasks{
        {.id = "t1",
         .title = "Prepare the sample weekly digest",
         .status = running,
         .steps = {{.id = "s1", .title = "Collect sample notes", .status = succeeded, .detail = "12 notes found"},
                   {.id = "s2", .title = "Group by topic", .status = running, .detail = "Topic 3 of 5"},
                   {.id = "s3", .title = "Write the digest", .status = pending}}},
        {.id = "t2",
         .title = "Rename sample files with a deliberately long task title that wraps over two lines",
         .status = failed,
         .steps = {{.id = "s1", .title = "List files", .status = succeeded},
                   {.id = "s2",
                    .title = "Apply new names",
                    .status = failed,
                    .detail = "4 of 9 renamed",
                    .errorMessage = "Sample failure: a file with this name already exists."}}},
        {.id = "t3",
         .title = "Translate sample page",
         .status = succeeded,
         .steps = {{.id = "s1", .title = "Detect language", .status = succeeded},
                   {.id = "s2", .title = "Translate", .status = succeeded}}},
        {.id = "t4", .title = "Queued sample export", .status = pending},
        {.id = "t5",
         .title = "Sample clean-up",
         .status = cancelled,
         .steps = {{.id = "s1", .title = "Scan", .status = cancelled}}},
    };
    return tasks;
}

// The pointer leads into the task's own vector, so that writing through it changes the task. It
// holds until that vector is resized or replaced, and is null when no step has the status.
PelyxAgentStep* firstStep(PelyxAgentTask& task, PelyxAgentStatus status) {
    const auto found = std::ranges::find(task.steps, status, &PelyxAgentStep::status);
    return found == task.steps.end() ? nullptr : &*found;
}

// Moves the first running task on by one step: its running step succeeds and its next pending
// step starts; with no pending step left the task itself succeeds. Pending tasks never start.
Tasks advanced(Tasks tasks) {
    // The search goes by list order. From the sample data, the first press ends s2 of t1 and
    // starts s3; the second ends s3, finds nothing pending and completes t1; a third finds no
    // running task and hands the list back unchanged.
    const auto task = std::ranges::find(tasks, PelyxAgentStatus::running, &PelyxAgentTask::status);
    if (task == tasks.end()) return tasks;
    // Ending the running step comes first, so the step started below cannot be picked up here and
    // ended in the same press. A running task without a running step still goes on to the next
    // part.
    if (PelyxAgentStep* running = firstStep(*task, PelyxAgentStatus::running))
        running->status = PelyxAgentStatus::succeeded;
    if (PelyxAgentStep* pending = firstStep(*task, PelyxAgentStatus::pending))
        pending->status = PelyxAgentStatus::running;
    else
        task->status = PelyxAgentStatus::succeeded;
    return tasks;
}

// Cancels the task with `id` whatever its status, and those of its steps not yet finished.
Tasks cancelled(Tasks tasks, const std::string& id) {
    // Only the first match is changed, so task ids have to be unique within the list. An unknown
    // id leaves the list as it was.
    const auto task = std::ranges::find(tasks, id, &PelyxAgentTask::id);
    if (task == tasks.end()) return tasks;
    task->status = PelyxAgentStatus::cancelled;
    // A step that isTerminal accepts keeps its status, so the outcome of earlier work stays
    // visible in a cancelled task.
    for (PelyxAgentStep& step : task->steps)
        if (!isTerminal(step.status)) step.status = PelyxAgentStatus::cancelled;
    return tasks;
}

}  // namespace

// Copies the shared sample list, so the example owns its starting tasks.
PelyxAgentPanelExample::PelyxAgentPanelExample() : tasks_(sampleTasks()) {}

ui::View PelyxAgentPanelExample::body(ui::Context& cx) const {
    // Presses change this state and not tasks_, which the const body cannot alter.
    const auto tasks = cx.state("tasks", tasks_);

    return ui::View(
               ui::ScrollView(
                   ui::View(ui::VStack(ui::HorizontalAlignment::leading, 12,
                                       {
                                           example_texts::caption("Sample data · simulated tasks, no agent is running"),
                                           PelyxAgentPanel{.tasks = tasks.get(),
                                                           .onCancel =
                                                               [tasks](const PelyxAgentTask& task) {
                                                                   // Reads the list again when the press happens, so an
                                                                   // advance made since the panel was built is kept.
                                                                   tasks.set(cancelled(tasks.get(), task.id));
                                                               }},
                                           PelyxButton(ui::LocalizedStringKey{"Advance the running task"},
                                                       [tasks] { tasks.set(advanced(tasks.get())); },
                                                       {.systemImage = "forward.frame"}),
                                           ui::Divider(),
                                           example_texts::heading("No task"),
                                           PelyxAgentPanel{},
                                       }))
                       .padding()))
        .background(ui::Color::windowBackground);
}
