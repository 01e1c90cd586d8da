#pragma once

// The catalogue's filter menu: category, type (system control, custom glass, content; the
// primitive kind is not offered) and platform pickers, a "Favourites only" switch, and "Clear
// filters" while the filter narrows anything (the search text counts). Its symbol is filled
// while a category, type, platform or favourites only is set (the search text does not count).
// Identifier "catalog-filter".

#include "PelyxStudioKit/Catalog/CatalogFilter.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

struct CatalogFilterMenu : ui::Component<CatalogFilterMenu> {
    ui::Binding<CatalogFilter> filter;

    ui::View body(ui::Context& cx) const;
};
