#pragma once

#include <string>

namespace pelyx_ai {

// The one way the AI components put text on the desktop's clipboard: the pasteboard of the
// current window services is cleared, then given `text` as plain text. Main thread only.
void copyToPasteboard(const std::string& text);

}  // namespace pelyx_ai
