#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

/// The desktop's shared services through Qt: the clipboard, the browser for web links, and the
/// file open and save dialogs. Main thread only.
class DesktopServices {
public:
    /// Replaces whatever the clipboard held with plain text.
    static void setClipboardText(const std::string& text);
    /// The clipboard's plain text, or nothing when it holds none.
    static std::optional<std::string> clipboardText();

    /// Whether `url` may be opened: an absolute http or https URL with a host. Other schemes
    /// (file, javascript, custom ones) are refused so content cannot launch local programs.
    static bool isOpenableUrl(const std::string& url);
    /// Opens an http or https URL in the desktop's browser; false when refused or it failed.
    static bool openUrl(const std::string& url);

    /// A file dialog filter from extensions ("json", "swift"): "Files (*.json *.swift)".
    static std::string filterFor(const std::vector<std::string>& extensions);
    /// Asks for files to open (several when `allowsMultiple`); empty when cancelled.
    static std::vector<std::string> chooseFilesToOpen(const std::string& title, const std::vector<std::string>& extensions,
                                                      bool allowsMultiple);
    /// Asks where to save a file named `suggestedName`; nothing when cancelled. The chosen path
    /// gets the first extension when the user typed none.
    static std::optional<std::string> chooseFileToSave(const std::string& title, const std::string& suggestedName,
                                                       const std::vector<std::string>& extensions);
};

}  // namespace host
