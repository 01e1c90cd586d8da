/*
 * Keeps one process-wide table of X windows and whether the server last reported each as fully
 * obscured. Watching a window subscribes to its visibility events and records it; the native event
 * filter then updates its entry and runs its callback when the state flips. Queries read only the
 * table, so they cost no round trip to the server.
 */
#include "Platform/Host/internal/CoveredWindows.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace host {

CoveredWindows& CoveredWindows::shared() {
    static CoveredWindows covered;
    return covered;
}

void CoveredWindows::watch(QWidget& topLevel, std::function<void()> changed) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;
    }
    CoveredWindows& covered = shared();
    if (!covered.isInstalled) {
        QCoreApplication::instance()->installNativeEventFilter(&covered);
        covered.isInstalled = true;
    }
    const auto window = static_cast<xcb_window_t>(topLevel.winId());
    // Watching again swaps the callback but keeps the known covered state, as the server reports
    // only changes.
    if (covered.windows.contains(window)) {
        covered.windows[window].changed = std::move(changed);
        return;
    }
    // Adds visibility changes to the events Qt asked of the window.
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr),
        &std::free);
    if (!attributes) {
        return;
    }
    // Setting a mask replaces this client's previous one, so without the existing bits Qt would
    // stop receiving its own events for the window.
    const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    covered.windows[window] = {&topLevel, false, std::move(changed)};
}

void CoveredWindows::forget(const QWidget& topLevel) {
    // Matches by address alone, so it never asks the widget for its native window.
    std::erase_if(shared().windows, [&](const auto& entry) { return entry.second.widget == &topLevel; });
}

bool CoveredWindows::isCovered(const QWidget& topLevel) {
    for (const auto& [window, watched] : shared().windows) {
        if (watched.widget == &topLevel) {
            return watched.isCovered;
        }
    }
    return false;
}

bool CoveredWindows::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client: 0x8F and 0x0F both count as type 15.
    if ((event->response_type & ~0x80) != XCB_VISIBILITY_NOTIFY) {
        return false;
    }
    const auto* notify = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
    const auto found = windows.find(notify->window);
    if (found == windows.end()) {
        return false;
    }
    // A partly obscured window counts as uncovered.
    const bool isCovered = notify->state == XCB_VISIBILITY_FULLY_OBSCURED;
    if (found->second.isCovered != isCovered) {
        // Stored before the callback, which may ask isCovered.
        found->second.isCovered = isCovered;
        if (found->second.changed) {
            found->second.changed();
        }
    }
    // False lets Qt process the event too.
    return false;
}

}  // namespace host
