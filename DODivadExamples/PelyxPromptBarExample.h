#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DODivadAI/PelyxPromptAttachment.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The prompt bar with removable attachments, a model picker beside the send button, the
// prompts sent so far, and a simulated three-second response that the stop button cuts
// short. Nothing is sent anywhere: a prompt only joins the list on the screen.
struct PelyxPromptBarExample : ui::Component<PelyxPromptBarExample> {
    static constexpr std::string_view id = "pelyx-prompt-bar";

    PelyxPromptBarExample();

    ui::View body(ui::Context& cx) const;

private:
    std::string draft_;
    bool isResponding_;
    std::vector<std::string> sent_;
    std::vector<PelyxPromptAttachment> attachments_;
    std::int64_t nextAttachment_;
    std::optional<std::string> modelID_;
};
