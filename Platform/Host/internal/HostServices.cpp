/*
 * Carries out a window's service requests by passing them to DesktopServices or to the callbacks
 * given at construction. Each of those callbacks may be empty, in which case the call does nothing
 * or, for dialogs, goes on without a parent. The clipboard change counter is shared by all
 * instances.
 */
#include "Platform/Host/internal/HostServices.h"

#include <QClipboard>
#include <QGuiApplication>

#include "Platform/Host/internal/DesktopServices.h"

namespace host {
namespace {

// Clipboard changes seen since the first use (the clipboard signals every owner change).
std::uint64_t& clipboardChanges() {
    // The initialiser runs once, so the signal is connected once however many instances exist.
    static std::uint64_t changes = [] {
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [] { ++clipboardChanges(); });
        return std::uint64_t(0);
    }();
    return changes;
}

}  // namespace

HostServices::HostServices(std::function<QWidget*()> parent, std::function<void()> close, Speak speak)
    : parent(std::move(parent)), close(std::move(close)), speak(std::move(speak)) {
    // Starts the counting now; otherwise changes made before the first changeCount() call would be
    // missed.
    clipboardChanges();
}

bool HostServices::openURL(const std::string& url) { return DesktopServices::openUrl(url); }

void HostServices::announce(const std::string& text, ui::AnnouncementPriority priority) {
    if (speak) {
        speak(text, priority);
    }
}

void HostServices::closeWindow() {
    if (close) {
        close();
    }
}

std::optional<std::string> HostServices::string() const { return DesktopServices::clipboardText(); }

void HostServices::setString(const std::string& text) { DesktopServices::setClipboardText(text); }

void HostServices::clearContents() { QGuiApplication::clipboard()->clear(QClipboard::Clipboard); }

std::uint64_t HostServices::changeCount() const { return clipboardChanges(); }

void HostServices::present(const ui::FileDialogRequest& request,
                           std::function<void(std::vector<std::string>)> completion) {
    // The parent is asked for at each request, not stored.
    DesktopServices::presentFileDialog(parent ? parent() : nullptr, request, std::move(completion));
}

}  // namespace host
