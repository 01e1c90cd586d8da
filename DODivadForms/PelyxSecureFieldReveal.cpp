/*
 * Derives the button's symbol and label and the drawing of the text from plain flags; one false
 * flag keeps the text hidden.
 */
#include "DODivadForms/PelyxSecureFieldReveal.h"

namespace PelyxSecureFieldReveal {

std::string_view symbolName(bool isRevealed) { return isRevealed ? "eye.slash" : "eye"; }

PelyxL10n::Key labelKey(bool isRevealed) {
    return isRevealed ? PelyxL10n::Key::hidePassword : PelyxL10n::Key::showPassword;
}

bool showsPlainText(bool allowsReveal, bool isRevealed, bool isEnabled) {
    return allowsReveal && isRevealed && isEnabled;
}

}  // namespace PelyxSecureFieldReveal
