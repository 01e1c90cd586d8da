#pragma once

#include <QDBusConnection>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "Platform/UI/WindowServices.h"

namespace host {

// The desktop's own open and save dialogs, asked of the XDG desktop portal's file chooser over
// D-Bus: the desktop draws them in its own look, whatever toolkit it uses, and a sandboxed
// program gets access to what the user picks. Main thread only; nothing here blocks.
class PortalFileChooser {
public:
    using Completion = std::function<void(std::vector<std::string>)>;

    // Asks the portal on `bus` for the dialog of `request`, opening in `directory`, over the
    // window the portal knows as `parentWindow` ("x11:1a00007"; empty for none). Calls
    // `completion` once with the chosen paths (empty when cancelled); a saved path gets the
    // first allowed extension when the user typed none. When the bus has no portal with a
    // file chooser, or the portal refuses the request before showing anything, calls
    // `unavailable` instead, so the caller can show a dialog of its own.
    static void present(QDBusConnection bus, const ui::FileDialogRequest& request, const std::string& directory,
                        const QString& parentWindow, Completion completion, std::function<void()> unavailable);
};

}  // namespace host
