/*
 * Fetches the pasteboard anew on each call, clears it, then writes the text.
 */
#include "PelyxStudioKit/Views/Code/StudioPasteboard.h"

#include "Platform/UI/WindowServices.h"

void StudioPasteboard::copy(const std::string& text) {
    ui::Pasteboard& pasteboard = ui::WindowServices::current().pasteboard();
    pasteboard.clearContents();
    pasteboard.setString(text);
}
