#pragma once

// The home section: the whole gallery headed by the hero, titled "Home" (identifier "home").
// A card selects its component and shows the catalogue; the hero's buttons go to the Themes
// and Playground sections.

#include <memory>

#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Component.h"

struct HomeView : ui::Component<HomeView> {
    std::shared_ptr<StudioModel> model;

    ui::View body(ui::Context& cx) const;
};
