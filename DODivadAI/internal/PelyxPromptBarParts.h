#pragma once

#include <functional>
#include <vector>

#include "DODivadAI/PelyxPromptAttachment.h"
#include "Platform/UI/View.h"

class ResolvedPelyxTheme;

namespace pelyx_ai {

// The prompt bar's strip of attachment chips, scrolling sideways; each chip has a remove
// button when `onRemove` is given.
ui::View attachmentStrip(const std::vector<PelyxPromptAttachment>& attachments,
                         const std::function<void(const PelyxPromptAttachment&)>& onRemove,
                         const ResolvedPelyxTheme& theme);

}  // namespace pelyx_ai
