#pragma once

// The favourites section: the components starred on their screens, in the order the person
// keeps them (identifier "favorites"). Clicking a row selects its component and shows the
// catalogue; swiping a row offers "Remove" (a full swipe removes it); dragging rows reorders
// them. Every change is saved by the favourites store at once. With no favourite the list
// says how to add one.

#include <memory>

#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Component.h"

struct FavoritesView : ui::Component<FavoritesView> {
    std::shared_ptr<StudioModel> model;

    ui::View body(ui::Context& cx) const;
};
