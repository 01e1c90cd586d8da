#pragma once

#include <vector>

#include "DODivadNavigation/PelyxToolbarAction.h"
#include "Platform/UI/Component.h"

// A row of toolbar actions for a place that holds `capacity` controls: the buttons the
// overflow rule keeps (PelyxToolbarLayout), each with its title as tooltip, then, when some
// actions do not fit, an overflow menu ("ellipsis", spoken with the kit's "More Actions")
// holding them in their order.
//
// The capacity is an upper bound: when the row is offered less width than the buttons need,
// it drops to the largest smaller capacity whose row fits (down to the menu alone), so a
// narrow bar overflows into the menu instead of clipping its buttons.
//
//   PelyxToolbarActionControls(actions, 4)
struct PelyxToolbarActionControls : ui::Component<PelyxToolbarActionControls> {
    std::vector<PelyxToolbarAction> actions;
    int capacity = 0;

    PelyxToolbarActionControls(std::vector<PelyxToolbarAction> actions, int capacity)
        : actions(std::move(actions)), capacity(capacity) {}

    ui::View body(ui::Context& cx) const;
};
