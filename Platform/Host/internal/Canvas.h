#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "Platform/Host/internal/AccessibilityBridge.h"
#include "Platform/Host/internal/KeyRepeatDetector.h"
#include "Platform/Render/FrameDamage.h"
#include "Platform/UI/WindowRoot.h"

namespace host {

// The widget a window's views draw in and take input from. It brings the window root up to
// date only when a frame is due (the root asked for one: state or a model changed, input
// arrived, a timer or animation fell due), paints the display list into an image at the
// screen's device pixel ratio, and otherwise does nothing: an idle window costs no CPU.
// Input is translated into the layer's events; keys the views leave alone go to `unhandledKey`
// (the menu bar's shortcuts), then printable text goes to the focused view as typed text.
class Canvas final : public QWidget {
public:
    struct Hooks {
        // After every update of the root (menus follow the focused values).
        std::function<void()> frameUpdated;
        // A key press no view handled; returns whether a command took it.
        std::function<bool(const ui::KeyEvent&)> unhandledKey;
    };

    Canvas(ui::WindowRoot& root, Hooks hooks, QWidget* parent = nullptr);
    ~Canvas() override;

    // Updates the root now when it needs a frame and repaints (tests and captures).
    void renderNow();

    // Updates of the root and rasterised frames since the window opened.
    std::uint64_t updates() const { return updateCount; }
    std::uint64_t framesPainted() const { return paintCount; }
    // Images handed to the window system: one per rectangle of each paint.
    std::uint64_t imagesShown() const { return imageCount; }

    // What assistive technologies read of the window.
    AccessibilityBridge& accessibility() { return accessibilityBridge; }

    // Whether the window can be seen: shown, not minimised, not on another workspace (the
    // window system no longer exposes it) and not wholly covered. A window nobody sees
    // neither updates nor draws; it catches up when it is seen again.
    bool isSeen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Updates the root when it needs a frame and draws what changed into the frame; returns
    // the part of the widget that changed.
    QRegion bringUpToDate();
    // Brings the frame up to date on the next turn of the event loop, then asks Qt to paint
    // only what changed.
    void requestFrame();
    void pointer(QMouseEvent* event, ui::PointerEvent::Kind kind);
    int clickCountFor(QMouseEvent* event);
    void afterInput();
    // Shows the pointer the views ask for where it is over them.
    void showPointerStyle();
    void key(QKeyEvent* event);

    ui::WindowRoot& root;
    Hooks hooks;
    QImage frame;
    bool isFrameCurrent = false;
    bool isFrameRequested = false;
    // A frame fell due while the window could not be seen: drawn when it can be again.
    bool isFrameWaiting = false;
    QObject* watchedWindow = nullptr;
    bool isWatchingTopLevel = false;
    const QWidget* coverWatched = nullptr;  // the top-level window followed for being covered
    // While a frame's changes are shown: the pixels of the frame that changed, all that the
    // window's own copy lacks within the rectangle repainted around them.
    QRegion repaintingChanges;
    render::FrameDamage frameDamage;
    // The root's display list the frame shows.
    std::uint64_t drawnGeneration = 0;
    std::uint64_t updateCount = 0;
    std::uint64_t paintCount = 0;
    std::uint64_t imageCount = 0;
    // Click counting: the last press, where and when.
    QPointF lastPress;
    Qt::MouseButton lastButton = Qt::NoButton;
    QElapsedTimer sinceLastPress;
    int clicks = 0;
    bool acceptsText = false;
    KeyRepeatDetector repeats;
    AccessibilityBridge accessibilityBridge;
};

}  // namespace host
