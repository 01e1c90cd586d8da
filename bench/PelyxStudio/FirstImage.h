#pragma once

// What both start-to-first-frame programs time up to: the first image the display shows. A
// window is shown when the display maps it (under X, some time after show() returns), and its
// first image is what its widgets paint once it is exposed, flushed to the display. So the
// program writes "drawn" on its output only after a paint of an exposed window has been
// flushed and the display has caught up with everything sent to it (a round trip to the X
// server; nothing on the offscreen platform), and then leaves its event loop.

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <cstdio>

class FirstImageReporter final : public QObject {
public:
    // Watches every widget of the application from now on (the application must exist).
    FirstImageReporter() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (isReported_ || event->type() != QEvent::Paint || !target->isWidgetType()) return false;
        const QWindow* window = static_cast<QWidget*>(target)->window()->windowHandle();
        if (!window || !window->isExposed()) return false;
        isReported_ = true;
        // Queued: the backing store is flushed to the display once the paint returns.
        QMetaObject::invokeMethod(
            this,
            [] {
                QGuiApplication::sync();
                std::puts("drawn");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool isReported_ = false;
};
