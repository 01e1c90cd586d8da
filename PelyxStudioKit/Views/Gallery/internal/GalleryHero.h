#pragma once

// The header that heads the gallery on the home screen: the kit's name and version, the title,
// what the cards are, and buttons to the Themes and Playground sections.

#include <memory>

#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/View.h"

ui::View galleryHero(const std::shared_ptr<StudioModel>& model);
