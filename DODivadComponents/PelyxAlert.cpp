/*
 * Stores a dialog's description and derives its displayed buttons on request, leaving the stored
 * list untouched.
 */
#include "DODivadComponents/PelyxAlert.h"

#include "DODivadComponents/PelyxAlertValidator.h"
#include "DODivadCore/PelyxL10n.h"
#include "Platform/Foundation/Uuid.h"

PelyxAlert::PelyxAlert(std::string title, std::optional<std::string> message, PelyxAlertStyle style,
                       std::vector<PelyxAlertButton> buttons, std::optional<std::string> id)
    : id_(id ? std::move(*id) : fnd::Uuid::random().string()),
      title_(std::move(title)),
      message_(std::move(message)),
      style_(style),
      buttons_(std::move(buttons)) {}

std::vector<PelyxAlertButton> PelyxAlert::normalizedButtons() const {
    // The OK and Cancel texts are looked up on each call, not stored at construction.
    return PelyxAlertValidator::normalizedButtons(buttons_, style_, PelyxL10n::string(PelyxL10n::Key::ok),
                                                  PelyxL10n::string(PelyxL10n::Key::cancel));
}
