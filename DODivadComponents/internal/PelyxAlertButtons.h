#pragma once

// The buttons of a kit dialog, in the order PelyxAlertValidator gives them: one platform
// button per entry, each with its role; the default button (an ordinary one) also answers
// Return. A cancel button chosen as default gets no shortcut of its own, since its role
// already answers Escape.

#include <vector>

#include "DODivadComponents/PelyxAlertButton.h"
#include "Platform/UI/Component.h"

namespace pelyx_components {

struct PelyxAlertButtons : ui::Component<PelyxAlertButtons> {
    std::vector<PelyxAlertButton> buttons;

    ui::View body(ui::Context& cx) const;
};

}  // namespace pelyx_components
