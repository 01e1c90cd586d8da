/*
 * Puts a dialog's buttons into display order, fills in missing ones and finds the default button.
 * Ordinary buttons come first, then destructive ones, then at most one cancel button.
 */
#include "DODivadComponents/PelyxAlertValidator.h"

namespace {

std::optional<std::size_t> firstIndex(std::span<const PelyxAlertButton> buttons, PelyxAlertButtonRole role) {
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        if (buttons[index].role() == role) return index;
    }
    return std::nullopt;
}

}  // namespace

std::vector<PelyxAlertButton> PelyxAlertValidator::normalizedButtons(std::span<const PelyxAlertButton> buttons,
                                                                     PelyxAlertStyle style, const std::string& okTitle,
                                                                     const std::string& cancelTitle) {
    std::vector<PelyxAlertButton> defaults;
    std::vector<PelyxAlertButton> destructives;
    std::optional<PelyxAlertButton> cancel;
    for (const PelyxAlertButton& button : buttons) {
        switch (button.role()) {
            case PelyxAlertButtonRole::default_: defaults.push_back(button); break;
            case PelyxAlertButtonRole::cancel:
                // The first cancel button keeps its role; later ones become ordinary buttons,
                // keeping their title and action.
                if (cancel)
                    defaults.push_back(button.withRole(PelyxAlertButtonRole::default_));
                else
                    cancel = button;
                break;
            case PelyxAlertButtonRole::destructive: destructives.push_back(button); break;
        }
    }
    // A dialog without buttons could not be answered, so a confirmation gets Cancel and an alert
    // gets OK.
    if (buttons.empty()) {
        if (style == PelyxAlertStyle::confirmation)
            cancel = PelyxAlertButton(cancelTitle, PelyxAlertButtonRole::cancel);
        else
            defaults.push_back(PelyxAlertButton(okTitle, PelyxAlertButtonRole::default_));
    }
    // A destructive choice must come with a way out, so a cancel button is added if the caller
    // gave none.
    if (!destructives.empty() && !cancel) cancel = PelyxAlertButton(cancelTitle, PelyxAlertButtonRole::cancel);

    // Given Delete (destructive), Cancel A, Cancel B and Save, the result is Cancel B, Save,
    // Delete, Cancel A.
    std::vector<PelyxAlertButton> ordered = std::move(defaults);
    ordered.insert(ordered.end(), destructives.begin(), destructives.end());
    if (cancel) ordered.push_back(*cancel);
    return ordered;
}

std::optional<std::size_t> PelyxAlertValidator::defaultButtonIndex(std::span<const PelyxAlertButton> buttons) {
    // A destructive button is never picked, so a list holding nothing else gives no index.
    if (auto index = firstIndex(buttons, PelyxAlertButtonRole::default_)) return index;
    return firstIndex(buttons, PelyxAlertButtonRole::cancel);
}
