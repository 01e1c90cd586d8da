#pragma once

#include <functional>
#include <optional>
#include <string>

#include "DODivadComponents/PelyxAlertButtonRole.h"

// One button of a dialog: a title shown verbatim, a role and the action run on the main
// thread when the button is chosen. Immutable once built.
class PelyxAlertButton {
public:
    explicit PelyxAlertButton(std::string title, PelyxAlertButtonRole role = PelyxAlertButtonRole::default_,
                              std::function<void()> action = {});

    // A cancel button titled `title`, or the kit's cancel text (looked up now) without one.
    static PelyxAlertButton cancel(std::optional<std::string> title = std::nullopt, std::function<void()> action = {});
    static PelyxAlertButton destructive(std::string title, std::function<void()> action = {});

    const std::string& title() const { return title_; }
    PelyxAlertButtonRole role() const { return role_; }
    // Runs the action (nothing for a button made without one).
    void perform() const;

    // The same title and action under another role.
    PelyxAlertButton withRole(PelyxAlertButtonRole role) const;

private:
    std::string title_;
    PelyxAlertButtonRole role_;
    std::function<void()> action_;
};
