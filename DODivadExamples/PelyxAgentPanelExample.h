#pragma once

#include <string_view>
#include <vector>

#include "DODivadAI/PelyxAgentTask.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The agent panel over five simulated tasks that between them show every status of a task
// and of a step. A button moves the running task on by one step; the panel's cancel buttons
// cancel a task and its unfinished steps. Nothing runs in the background. Below, a second
// panel without tasks shows the empty state.
struct PelyxAgentPanelExample : ui::Component<PelyxAgentPanelExample> {
    static constexpr std::string_view id = "pelyx-agent-panel";

    PelyxAgentPanelExample();

    ui::View body(ui::Context& cx) const;

private:
    std::vector<PelyxAgentTask> tasks_;
};
