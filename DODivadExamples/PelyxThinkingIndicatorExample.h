#pragma once

#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The thinking indicator stepping through five simulated activities with a button (the one
// indicator that announces its changes), every activity side by side, a custom activity
// with a long label, the default label, the plain style, and one indicator held still as
// under Reduce Motion whatever the system says.
struct PelyxThinkingIndicatorExample : ui::Component<PelyxThinkingIndicatorExample> {
    static constexpr std::string_view id = "pelyx-thinking-indicator";

    PelyxThinkingIndicatorExample();

    ui::View body(ui::Context& cx) const;

private:
    int stage_;
};
