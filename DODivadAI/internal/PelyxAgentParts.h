#pragma once

#include <string>

#include "DODivadAI/PelyxAgentStep.h"
#include "Platform/UI/View.h"

class ResolvedPelyxTheme;

namespace pelyx_ai {

// A failure text on a tinted rounded background, read as "Error: <message>".
ui::View errorBanner(const std::string& message, const ResolvedPelyxTheme& theme);

// One step of a task's timeline: its marker and, unless it is the last, the connector to the
// next step, beside its title, status line and error.
ui::View stepRow(const PelyxAgentStep& step, bool isLast, const ResolvedPelyxTheme& theme);

}  // namespace pelyx_ai
