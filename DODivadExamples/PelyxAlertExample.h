#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "DODivadComponents/PelyxAlert.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's dialogs at work: an information alert closed by the kit's own button, a choice
// between saving, discarding and cancelling, and a confirmation before deleting, with the
// last choice shown under the buttons.
class PelyxAlertExample : public ui::Component<PelyxAlertExample> {
public:
    static constexpr std::string_view id = "pelyx-alert";

    // No dialog, nothing chosen yet.
    PelyxAlertExample();

    ui::View body(ui::Context& cx) const;

private:
    std::optional<PelyxAlert> alert_;
    std::string outcome_;
};
