#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DODivadComponents/PelyxAlertButton.h"
#include "DODivadComponents/PelyxAlertStyle.h"

// A dialog described as a value: shown by `pelyxAlert` while a binding holds it. Title,
// message and button titles are shown verbatim. Immutable once built; identified by `id`
// (a fresh UUID text unless given).
class PelyxAlert {
public:
    explicit PelyxAlert(std::string title, std::optional<std::string> message = std::nullopt,
                        PelyxAlertStyle style = PelyxAlertStyle::alert, std::vector<PelyxAlertButton> buttons = {},
                        std::optional<std::string> id = std::nullopt);

    const std::string& id() const { return id_; }
    const std::string& title() const { return title_; }
    const std::optional<std::string>& message() const { return message_; }
    PelyxAlertStyle style() const { return style_; }
    // In the caller's order.
    const std::vector<PelyxAlertButton>& buttons() const { return buttons_; }

    // The buttons as the dialog shows them (PelyxAlertValidator), with the kit's OK and
    // Cancel texts for added buttons.
    std::vector<PelyxAlertButton> normalizedButtons() const;

private:
    std::string id_;
    std::string title_;
    std::optional<std::string> message_;
    PelyxAlertStyle style_;
    std::vector<PelyxAlertButton> buttons_;
};
