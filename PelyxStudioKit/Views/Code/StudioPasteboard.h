#pragma once

// The one way the studio puts text on the desktop's clipboard: the code blocks' Copy buttons,
// the playground's export menu and the themes' "Copy as Swift" all go through it. It writes to
// the pasteboard of the current window services (the desktop clipboard in the application, the
// test host's fake in tests). Main thread only; holds no state.

#include <string>

namespace StudioPasteboard {

// Clears the pasteboard (whatever it held, text or not), then writes `text` as plain text.
// Nothing is reported: a clipboard that refuses the text leaves the studio as it was.
void copy(const std::string& text);

}  // namespace StudioPasteboard
