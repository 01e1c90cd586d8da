#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/UI/WindowServices.h"

class QWidget;

namespace host {

// The window services of the Qt host: the desktop clipboard (plain text), file dialogs that
// do not block the event loop, web links opened in the browser (http and https only) and
// closing. Announcements go to `speak`, which hands them to a window's screen-reader bridge.
// Main thread only.
class HostServices final : public ui::WindowServices, public ui::Pasteboard, public ui::FileDialogs {
public:
    using Speak = std::function<void(const std::string& text, ui::AnnouncementPriority priority)>;
    // `parent` gives the window dialogs belong to (null for none); `close` closes it.
    HostServices(std::function<QWidget*()> parent, std::function<void()> close, Speak speak);

    ui::Pasteboard& pasteboard() override { return *this; }
    ui::FileDialogs& fileDialogs() override { return *this; }
    bool openURL(const std::string& url) override;
    void announce(const std::string& text, ui::AnnouncementPriority priority) override;
    void closeWindow() override;

    std::optional<std::string> string() const override;
    void setString(const std::string& text) override;
    void clearContents() override;
    // Counts every change of the desktop clipboard, by this program or any other.
    std::uint64_t changeCount() const override;

    void present(const ui::FileDialogRequest& request,
                 std::function<void(std::vector<std::string>)> completion) override;

private:
    std::function<QWidget*()> parent;
    std::function<void()> close;
    Speak speak;
};

}  // namespace host
