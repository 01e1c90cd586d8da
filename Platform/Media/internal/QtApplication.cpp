#include "Platform/Media/internal/QtApplication.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>

namespace media {

void prepareQtMultimedia() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    if (QCoreApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pelyx-media";
    static char* argv[] = {name, nullptr};
    // Lives as long as the process: Qt objects made later expect it to.
    new QGuiApplication(argc, argv);
}

}  // namespace media
