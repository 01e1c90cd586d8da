#pragma once

// The gallery's row of category chips: "All" then one chip per category (its title and
// symbol), the chip of the filter's category selected ("All" while there is none). A chip sets
// the filter's category, or clears it when its category is already chosen; the rest of the
// filter (search text, type, platform, favourites only) stays. The row scrolls sideways without
// indicators and keeps 20 points inside its edges. Identifier "category-chips"; each category
// chip "category-" + the category's raw value ("All" has none).

#include "PelyxStudioKit/Catalog/CatalogFilter.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

struct CategoryChips : ui::Component<CategoryChips> {
    ui::Binding<CatalogFilter> filter;

    ui::View body(ui::Context& cx) const;
};
