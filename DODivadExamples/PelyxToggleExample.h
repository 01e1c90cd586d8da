#pragma once

#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's toggle: a plain setting, one with a description and a symbol, one managed by the
// organisation and therefore disabled, and terms to accept with a checkbox.
class PelyxToggleExample : public ui::Component<PelyxToggleExample> {
public:
    static constexpr std::string_view id = "pelyx-toggle";

    // Notifications on, everything else off.
    PelyxToggleExample();

    ui::View body(ui::Context& cx) const;

private:
    bool notifications_;
    bool summary_;
    bool analytics_;
    bool terms_;
};
