#pragma once

// The catalogue's index: a search field ("Name, category or type") and the filter menu above
// the components that pass the window's filter, in one section per category (category order,
// catalogue order within; a category with nothing left has no section). Clicking a row selects
// its component in the model, and the selected component's row is highlighted; filtering
// never changes the selection. When nothing passes, the list says so for the search text.
// Identifier "catalog-list"; rows "component-" + the component id.

#include <memory>

#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Component.h"

struct CatalogListView : ui::Component<CatalogListView> {
    std::shared_ptr<StudioModel> model;
    // Rows select in the model (the only form the studio's layouts use).
    bool showsSelection = true;

    ui::View body(ui::Context& cx) const;
};
