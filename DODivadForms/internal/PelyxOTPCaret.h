#pragma once

#include "Platform/UI/Color.h"
#include "Platform/UI/Component.h"

namespace forms_internal {

// The caret of the box being typed into: a thin capsule fading between full and 0.15
// opacity every 0.55 seconds, steady under Reduce Motion.
struct PelyxOTPCaret : ui::Component<PelyxOTPCaret> {
    ui::Color color;
    double height = 0;

    ui::View body(ui::Context& cx) const;
};

}  // namespace forms_internal
