#pragma once

#include <string>

#include "DODivadAI/PelyxChatBlock.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/View.h"

class ResolvedPelyxTheme;

namespace pelyx_ai {

// How the text inside a bubble is drawn.
struct BubbleText {
    const ResolvedPelyxTheme& theme;
    // The bubble's text colour.
    ui::Color color;
    // The user's own bubble (stronger tints on the primary fill).
    bool isUser = false;
};

// The whole text as one selectable text in a font.
ui::View wholeText(const std::string& text, const ui::Font& font);
// One block of a message.
ui::View blockView(const PelyxChatBlock& block, const BubbleText& look);

}  // namespace pelyx_ai
