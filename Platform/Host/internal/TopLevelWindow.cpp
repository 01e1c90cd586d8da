/*
 * Passes a window's activation changes and its closing on to the hooks its owner gave; a hook left
 * empty is skipped.
 */
#include "Platform/Host/internal/TopLevelWindow.h"

#include <QCloseEvent>

namespace host {

TopLevelWindow::TopLevelWindow(Hooks hooks) : hooks(std::move(hooks)) {}

void TopLevelWindow::changeEvent(QEvent* event) {
    // The base class handles each change before the owner hears of it.
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && hooks.activationChanged) {
        hooks.activationChanged(isActiveWindow());
    }
}

void TopLevelWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (hooks.closed) {
        hooks.closed();
    }
}

}  // namespace host
