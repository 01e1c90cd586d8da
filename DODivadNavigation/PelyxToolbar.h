#pragma once

#include <vector>

#include "DODivadNavigation/PelyxToolbarGroup.h"
#include "Platform/UI/Component.h"

// A screen's toolbar declared as groups of actions: one toolbar item group per group, in
// order, at the group's placement, each showing its actions under the overflow rule with the
// group's capacity (PelyxToolbarActionControls). A secondary group shows all its actions and
// ignores its capacity; a group without capacity holds 2 controls in a compact width or at
// an accessibility text size and 5 otherwise, re-laid out when either changes. An empty
// group still makes an (empty) item group.
//
//   page.toolbar(PelyxToolbar(groups))
//   page.modifier(pelyxToolbar(groups))
class PelyxToolbar : public ui::View {
public:
    explicit PelyxToolbar(std::vector<PelyxToolbarGroup> groups);
};

// Installs PelyxToolbar(groups) as the toolbar of the view it modifies.
struct PelyxToolbarModifier : ui::ViewModifier<PelyxToolbarModifier> {
    std::vector<PelyxToolbarGroup> groups;

    ui::View body(ui::Context& cx, ui::View content) const;
};

PelyxToolbarModifier pelyxToolbar(std::vector<PelyxToolbarGroup> groups);
