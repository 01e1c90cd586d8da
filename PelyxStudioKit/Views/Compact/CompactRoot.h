#pragma once

// The window's layout at compact width: five tabs (Catalogue, Themes, Playground, Favourites,
// Settings) bound to the model's section. There is no Home tab: whenever the section is Home,
// from the first appearance on, it becomes Catalogue. The Catalogue tab is a navigation stack
// on the gallery, with the search field and the filter menu; a card pushes its component's
// screen (an id the catalogue lacks pushes an empty page). The stack follows the model's
// selection: a newly selected component (a deep link, a favourite) becomes the one screen on
// the gallery, unless it is already on top; going back to the gallery clears the selection.

#include <memory>

#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Component.h"

struct CompactRoot : ui::Component<CompactRoot> {
    std::shared_ptr<StudioModel> model;

    ui::View body(ui::Context& cx) const;
};
