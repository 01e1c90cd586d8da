/*
 * Turns the alert's buttons into platform buttons in the order given, after asking the validator
 * which index is the default.
 */
#include "DODivadComponents/internal/PelyxAlertButtons.h"

#include "DODivadComponents/PelyxAlertValidator.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Text.h"

namespace pelyx_components {

ui::View PelyxAlertButtons::body(ui::Context&) const {
    const std::optional<std::size_t> defaultIndex = PelyxAlertValidator::defaultButtonIndex(buttons);
    // The list is captured by value, so the row builder does not depend on this component's
    // lifetime.
    return ui::ForEach::indices(static_cast<int>(buttons.size()), [buttons = buttons, defaultIndex](int position) {
        const auto index = static_cast<std::size_t>(position);
        const PelyxAlertButton& button = buttons[index];
        const auto perform = [button] { button.perform(); };
        // With no default, `defaultIndex` is empty and equals no position, so no button gets the
        // shortcut.
        if (defaultIndex == index && button.role() == PelyxAlertButtonRole::default_)
            return ui::View(ui::Button(ui::Text(button.title()), perform))
                .keyboardShortcut(ui::KeyboardShortcut::defaultAction);
        return ui::View(ui::Button(ui::Text(button.title()), perform, buttonRole(button.role())));
    });
}

}  // namespace pelyx_components
