#pragma once

#include "Platform/UI/WindowServices.h"

#include <cstdint>
#include <functional>

class QWidget;

namespace host {

/// The window services of the Qt host: the desktop clipboard (plain text), file dialogs that
/// do not block the event loop, web links opened in the browser (http and https only) and
/// closing. Announcements are dropped: this desktop has no screen-reader bridge to speak them,
/// and printing them would clutter the terminal. Main thread only.
class HostServices final : public ui::WindowServices, public ui::Pasteboard, public ui::FileDialogs {
public:
    /// `parent` gives the window dialogs belong to (null for none); `close` closes it.
    HostServices(std::function<QWidget*()> parent, std::function<void()> close);

    ui::Pasteboard& pasteboard() override { return *this; }
    ui::FileDialogs& fileDialogs() override { return *this; }
    bool openURL(const std::string& url) override;
    void announce(const std::string& text, ui::AnnouncementPriority priority) override;
    void closeWindow() override;

    std::optional<std::string> string() const override;
    void setString(const std::string& text) override;
    void clearContents() override;
    /// Counts every change of the desktop clipboard, by this program or any other.
    std::uint64_t changeCount() const override;

    void present(const ui::FileDialogRequest& request, std::function<void(std::vector<std::string>)> completion) override;

private:
    std::function<QWidget*()> parent;
    std::function<void()> close;
};

}  // namespace host
