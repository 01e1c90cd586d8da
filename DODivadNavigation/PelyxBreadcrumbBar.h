#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Component.h"

// The breadcrumb's view by position, whatever the items' identifier type: PelyxBreadcrumb
// builds it and maps positions back to identifiers. Use PelyxBreadcrumb.
//
// The row shows as many crumbs as fit the width offered, from `maxVisibleItems` (at least 1)
// down to 1: the first crumb and the last ones stay, the levels between collapse into a menu
// behind an ellipsis ("Hidden levels: n"), and in the narrowest form only that menu and the
// current location (which may then truncate in the middle) remain. Crumbs are separated by
// chevrons that point along the reading direction. The last crumb is the current location:
// headline text in the primary text colour, spoken with the "Current location" value and the
// selected trait; the others are callout text in the secondary colour. Every crumb and menu
// entry reports its position, the current one too. The row sits on a glass capsule (an
// opaque one under Reduce Transparency) and reads as one container labelled "Breadcrumb".
// Without crumbs nothing is drawn.
struct PelyxBreadcrumbBar : ui::Component<PelyxBreadcrumbBar> {
    struct Crumb {
        std::string title;
        std::optional<std::string> systemImage;
    };

    std::vector<Crumb> crumbs;
    int maxVisibleItems = 4;
    std::function<void(std::size_t)> onSelect;

    ui::View body(ui::Context& cx) const;
};
