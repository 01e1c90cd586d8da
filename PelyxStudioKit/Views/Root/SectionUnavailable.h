#pragma once

// What a column shows for a part of the studio that this version does not have yet: the
// section's symbol, "Not available in this version" and what the section will hold, so the
// window stays honest about what it can do.

#include "PelyxStudioKit/Launch/StudioSection.h"
#include "Platform/UI/View.h"

// The placeholder of a whole section (Home, Themes, Playground, Favourites, Settings).
ui::View sectionUnavailable(StudioSection section);
// The placeholder of the component gallery, shown in the catalogue while no component is
// selected: it points to the list beside it.
ui::View galleryUnavailable();
