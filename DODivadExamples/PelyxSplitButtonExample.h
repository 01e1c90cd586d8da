#pragma once

#include <string>
#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's split button: "Send" now, or later or as a draft from its menu, with the last
// choice reported underneath.
class PelyxSplitButtonExample : public ui::Component<PelyxSplitButtonExample> {
public:
    static constexpr std::string_view id = "pelyx-split-button";

    // Nothing sent yet.
    PelyxSplitButtonExample();

    ui::View body(ui::Context& cx) const;

private:
    std::string lastAction_;
};
