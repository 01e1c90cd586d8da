/*
 * Builds a platform button from one action, attaching a shortcut only when there is one.
 */
#include "DODivadNavigation/PelyxToolbarActionButton.h"

#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

ui::View PelyxToolbarActionButton::body(ui::Context&) const {
    const std::function<void()> run = action.action ? action.action : [] {};
    ui::View button = ui::Button(ui::Label(action.title, ui::Image::system(action.systemImage)), run, action.role);
    if (action.shortcut) button = button.keyboardShortcut(*action.shortcut);
    return button.disabled(!action.isEnabled);
}
