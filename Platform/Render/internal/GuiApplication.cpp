#include "Platform/Render/internal/GuiApplication.h"

#include <QGuiApplication>

namespace render {

void ensureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt keeps references to argc and argv for the life of the application.
    static int argumentCount = 1;
    static char programName[] = "pelyx";
    static char* arguments[] = {programName, nullptr};
    // Never destroyed: tearing Qt down during static destruction crashes in font caches.
    static QGuiApplication* application = new QGuiApplication(argumentCount, arguments);
    (void)application;
}

}  // namespace render
