#pragma once

namespace render {

// Makes sure the process has a Qt GUI application, creating a headless one (offscreen
// platform unless QT_QPA_PLATFORM says otherwise) when it has none. Main thread only.
void ensureGuiApplication();

}  // namespace render
