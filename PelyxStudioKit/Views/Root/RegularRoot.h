#pragma once

// The window's three columns: the sections in the sidebar ("Pelyx Studio"), the section's list
// in the content column and its work area in the detail column. The catalogue list stands in
// the content column for the Catalogue, Home and Settings sections; the detail column shows the
// selected component (built afresh for each component id) in the Catalogue and Favourites
// sections. The sidebar keeps 180 to 260 points and the content column 260 to 420 (the dividers
// between them drag; the sidebar can be hidden, and folds for a screen in the detail column that
// asks for room through FoldSidebarKey). Sections this version does not have show what they
// will hold.

#include <memory>

#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Component.h"

struct RegularRoot : ui::Component<RegularRoot> {
    std::shared_ptr<StudioModel> model;

    static constexpr double sidebarMinimumWidth = 180, sidebarIdealWidth = 210, sidebarMaximumWidth = 260;
    static constexpr double contentMinimumWidth = 260, contentIdealWidth = 320, contentMaximumWidth = 420;

    ui::View body(ui::Context& cx) const;
};
