#pragma once

#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's popover from two controls: price details that stay a popover with their arrow on
// the top edge, and help that becomes a sheet where the width is compact.
class PelyxPopoverExample : public ui::Component<PelyxPopoverExample> {
public:
    static constexpr std::string_view id = "pelyx-popover";

    // Both popovers closed.
    PelyxPopoverExample();

    ui::View body(ui::Context& cx) const;

private:
    bool showsDetails_;
    bool showsHelp_;
};
