#pragma once

#include <QDBusConnection>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/WindowServices.h"

class QWidget;

namespace host {

// The desktop's shared services through Qt: the clipboard, the browser for web links, and the
// file open and save dialogs. Main thread only.
class DesktopServices {
public:
    // Replaces whatever the clipboard held with plain text.
    static void setClipboardText(const std::string& text);
    // The clipboard's plain text, or nothing when it holds none.
    static std::optional<std::string> clipboardText();

    // Whether `url` may be opened: an absolute http or https URL with a host. Other schemes
    // (file, javascript, custom ones) are refused so content cannot launch local programs.
    static bool isOpenableUrl(const std::string& url);
    // Opens an http or https URL in the desktop's browser; false when refused or it failed.
    static bool openUrl(const std::string& url);

    // A file dialog filter from extensions ("json", "swift"): "Files (*.json *.swift)".
    static std::string filterFor(const std::vector<std::string>& extensions);
    // Where file dialogs open when the request names no folder: the user's documents folder
    // (as the desktop's user directories name it) when it exists, else the home folder.
    static std::string defaultDirectory();
    // Shows an open or save dialog over `parent` without blocking (the event loop goes on, so
    // windows keep drawing) and calls `completion` once with the chosen paths, empty when
    // cancelled. A saved path gets the first extension when the user typed none. The dialog
    // is the desktop's own, through the portal on the session bus, where the desktop offers
    // one, else the built-in dialog; `bus` replaces the session bus (tests).
    static void presentFileDialog(QWidget* parent, const ui::FileDialogRequest& request,
                                  std::function<void(std::vector<std::string>)> completion);
    static void presentFileDialog(QWidget* parent, const ui::FileDialogRequest& request,
                                  std::function<void(std::vector<std::string>)> completion, QDBusConnection bus);
};

}  // namespace host
