/*
 * Replaces the clipboard's content with plain text, clearing first so that nothing older stays
 * beside it.
 */
#include "DODivadAI/internal/PelyxPasteboard.h"

#include "Platform/UI/WindowServices.h"

namespace pelyx_ai {

void copyToPasteboard(const std::string& text) {
    ui::Pasteboard& pasteboard = ui::WindowServices::current().pasteboard();
    pasteboard.clearContents();
    pasteboard.setString(text);
}

}  // namespace pelyx_ai
