#pragma once

// The studio's visual index: one scrolling page (identifier "catalog-gallery") with the
// category chips at the top and, per category in declaration order, a header (icon tile,
// title, number of components) over a grid of live component cards. The page shows the
// components that pass the window's catalogue filter, shared with the catalogue list; when none
// does, it says so for the search text. Optionally headed by the hero (the home screen).
//
// A card either selects its component in the model (`usesLinks` false: the regular layout and
// the home screen), or pushes the component id onto the navigation stack around the gallery
// (`usesLinks` true: that stack must have a destination for component ids, text values).
// Sections and cards are built lazily, as they come near the visible part of the page.
//
//   GalleryView{.model = model, .usesLinks = false, .showsHero = true}

#include <memory>
#include <vector>

#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/LazyGrid.h"

struct GalleryView : ui::Component<GalleryView> {
    // As many columns of 158 to 260 points as fit, 14 points apart.
    static std::vector<ui::GridItem> columns();

    std::shared_ptr<StudioModel> model;
    bool usesLinks = false;
    bool showsHero = false;

    ui::View body(ui::Context& cx) const;
};
