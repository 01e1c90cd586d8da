// The yardstick for the studio's start: the smallest Qt program with a window. It opens a
// window the size the studio's windows open at, paints it (the background and one line of
// text in Qt's own font), says so on its output once the display shows it and leaves, so the
// start-to-first-frame benchmark can time it beside the studio in the same run.

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "bench/PelyxStudio/FirstImage.h"

namespace {

class BareWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Hello"));
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    FirstImageReporter reporter;
    BareWindow window;
    window.resize(1240, 820);
    window.show();
    return application.exec();
}
