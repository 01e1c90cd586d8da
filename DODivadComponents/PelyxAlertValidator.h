#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "DODivadComponents/PelyxAlertButton.h"
#include "DODivadComponents/PelyxAlertStyle.h"

// Puts a dialog's buttons in the kit's fixed order and adds the ones a dialog must have, so
// that every dialog has a way out and a predictable layout.
namespace PelyxAlertValidator {

// The ordinary buttons (in the given order), then the destructive ones, then one cancel
// button. Only the first cancel button keeps its role; later ones become ordinary buttons.
// With no buttons at all, an alert gets one OK button and a confirmation one Cancel button;
// destructive buttons without a cancel button get a Cancel button. Added buttons do nothing.
std::vector<PelyxAlertButton> normalizedButtons(std::span<const PelyxAlertButton> buttons, PelyxAlertStyle style,
                                                const std::string& okTitle, const std::string& cancelTitle);

// The button Return chooses: the first ordinary button, else the first cancel button, else
// none.
std::optional<std::size_t> defaultButtonIndex(std::span<const PelyxAlertButton> buttons);

}  // namespace PelyxAlertValidator
