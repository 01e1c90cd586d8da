#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <cstdint>
#include <functional>
#include <map>

class QWidget;

namespace host {

// Tells when a top-level window is wholly covered by others, on an X server: Qt reports a
// window hidden only when it is unmapped (minimised, on another workspace), not when other
// windows cover it all. The server says so when asked (a compositing window manager never
// does: every window may show through another). Elsewhere no window is ever covered.
// Main thread only.
class CoveredWindows final : public QAbstractNativeEventFilter {
public:
    // Follows `topLevel` (shown, so it has its native window); `changed` is called when it
    // becomes covered or uncovered.
    static void watch(QWidget& topLevel, std::function<void()> changed);
    // Stops following it (before it goes).
    static void forget(const QWidget& topLevel);
    static bool isCovered(const QWidget& topLevel);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Watched {
        const QWidget* widget = nullptr;
        bool isCovered = false;
        std::function<void()> changed;
    };
    static CoveredWindows& shared();
    std::map<std::uint32_t, Watched> windows;  // by X window
    bool isInstalled = false;
};

}  // namespace host
