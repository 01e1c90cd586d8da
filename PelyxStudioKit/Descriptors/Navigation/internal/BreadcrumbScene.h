#pragma once

// The breadcrumb's sample file browser. BreadcrumbPreview is the interactive bar: choosing a
// crumb cuts the path back to it (its own state, until the view is created anew);
// BreadcrumbScene is the folder card drawn around a bar.

#include <string>
#include <vector>

#include "DODivadNavigation/PelyxBreadcrumbItem.h"
#include "Platform/UI/Component.h"

struct BreadcrumbPreview : ui::Component<BreadcrumbPreview> {
    std::vector<PelyxBreadcrumbItem<int>> items;
    int maxVisibleItems = 4;

    ui::View body(ui::Context& cx) const;

    bool operator==(const BreadcrumbPreview&) const = default;
};

// A folder card at most 440 points wide: a picture with the bar over its top edge, then the
// folder's name (verbatim), its item count and three thumbnails.
struct BreadcrumbScene : ui::Component<BreadcrumbScene> {
    std::string folder;
    ui::View bar;

    ui::View body(ui::Context& cx) const;
};
