#pragma once

#include <QApplication>
#include <string>

#include "Platform/UI/Accessibility.h"

namespace host::testing {

// The test program's Qt application, made on first use and kept to the end.
inline void ensureApplication() {
    if (QCoreApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argumentCount = 1;
        static char name[] = "host_tests";
        static char* arguments[] = {name, nullptr};
        new QApplication(argumentCount, arguments);
    }
}

// The accessibility element with `identifier` below `node`, or null.
inline const ui::AccessibilityNode* findNode(const ui::AccessibilityNode& node, const std::string& identifier) {
    if (node.identifier == identifier) {
        return &node;
    }
    for (const ui::AccessibilityNode& child : node.children) {
        if (const auto* found = findNode(child, identifier)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace host::testing
