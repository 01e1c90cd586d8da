#pragma once

#include <QApplication>

namespace host::bench {

/// The benchmark program's Qt application (offscreen unless the environment picks a
/// platform), made on first use and kept to the end.
inline void ensureApplication() {
    if (QCoreApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argumentCount = 1;
        static char name[] = "host_benchmarks";
        static char* arguments[] = {name, nullptr};
        new QApplication(argumentCount, arguments);
    }
}

}  // namespace host::bench
