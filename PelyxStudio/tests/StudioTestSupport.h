#pragma once

// What the application's tests share: a headless Qt application, settings and data kept in a
// fresh temporary folder (never the home folder), and the launch arguments of a process.

#include <QApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "Platform/Foundation/Files.h"

namespace studiotest {

// The test program's Qt application, on the offscreen platform unless told otherwise; user
// settings go to a temporary folder.
inline void ensureApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Removed as the program ends, with whatever the studio wrote there.
    static const struct Configuration {
        std::string path = fnd::Files::makeTemporaryDirectory("studio-config-").value();
        ~Configuration() { (void)fnd::Files::remove(path); }
    } configuration;
    ::setenv("XDG_CONFIG_HOME", configuration.path.c_str(), 1);
    static int argumentCount = 1;
    static char name[] = "PelyxStudio_tests";
    static char* arguments[] = {name, nullptr};
    new QApplication(argumentCount, arguments);
}

// A data folder of its own, removed when the test ends.
class DataFolder {
public:
    DataFolder() : path(fnd::Files::makeTemporaryDirectory("studio-data-").value()) {}
    ~DataFolder() { (void)fnd::Files::remove(path); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // The process arguments of a studio started on this folder with `options` after them.
    std::vector<std::string> arguments(std::vector<std::string> options = {}) const {
        options.insert(options.begin(), {"PelyxStudio", "-studioDataDirectory", path});
        return options;
    }

    const std::string path;
};

}  // namespace studiotest
