#pragma once

// One component in the catalogue and favourites lists: the category's icon tile, the
// component's name (verbatim) over its kind, and a yellow star for a favourite. One combined
// accessibility element whose label includes "Favourite" for a favourite; the list that shows
// it as a selectable row identifies that row "component-" + the component id.

#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"
#include "Platform/UI/Component.h"

struct ComponentRow : ui::Component<ComponentRow> {
    ComponentDescriptor descriptor;
    bool isFavorite = false;

    ui::View body(ui::Context& cx) const;

    bool operator==(const ComponentRow& other) const {
        return descriptor.id() == other.descriptor.id() && isFavorite == other.isFavorite;
    }
};
