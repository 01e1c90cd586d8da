#pragma once

// What a window offers its views beyond drawing: the clipboard, file open and save dialogs,
// opening URLs, spoken announcements and closing. The Qt host implements them; TestHost
// provides recording fakes. Main actor only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/SensoryFeedback.h"

namespace ui {

// The general pasteboard (clipboard), plain text only.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;
    virtual std::optional<std::string> string() const = 0;
    virtual void setString(const std::string& text) = 0;
    virtual void clearContents() = 0;
    // Increases with every change of the contents.
    virtual std::uint64_t changeCount() const = 0;
};

struct FileDialogRequest {
    enum class Kind : std::uint8_t { open, save };
    Kind kind = Kind::open;
    std::string title;
    std::vector<std::string> allowedExtensions;  // "json", "swift"; empty allows any file
    std::string suggestedName;                   // save dialogs
    std::string directory;                       // where it opens; empty: the user's choice
    bool allowsMultipleSelection = false;
};

// Shows file dialogs; `completion` gets the chosen paths (empty when cancelled).
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual void present(const FileDialogRequest& request,
                         std::function<void(std::vector<std::string>)> completion) = 0;
};

class WindowServices {
public:
    virtual ~WindowServices() = default;
    virtual Pasteboard& pasteboard() = 0;
    virtual FileDialogs& fileDialogs() = 0;
    // Opens a URL with the system (a browser, a file manager); true when it was handed over.
    virtual bool openURL(const std::string& url) = 0;
    virtual void announce(const std::string& text, AnnouncementPriority priority) = 0;
    // Asks the host to close the window.
    virtual void closeWindow() = 0;
    // Plays haptic or sound feedback; nothing by default (desktop hardware has no haptics).
    virtual void playFeedback(SensoryFeedback feedback) {}

    // The application-wide services (announcements without a window, the general
    // pasteboard): the most recently installed ones.
    static WindowServices& current();
    // Installs `services` as current until the returned guard is destroyed.
    class Installation {
    public:
        explicit Installation(WindowServices& services);
        ~Installation();
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

    private:
        WindowServices* services_;
    };
};

}  // namespace ui
