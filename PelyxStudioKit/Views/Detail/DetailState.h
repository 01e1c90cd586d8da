#pragma once

// What a component's detail screen starts with: every parameter at its default, or the
// variant named at launch ("studioVariant") applied over the defaults when the component has
// one of that id; and the tab named at launch ("studioTab"), else Adjust. Read anew each time
// a detail screen is created, so the launch tab applies to every component opened in the
// window and the launch variant to every component that has it.

#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"
#include "PelyxStudioKit/Launch/StudioLaunchOptions.h"
#include "PelyxStudioKit/Views/Detail/DetailTab.h"

#include <optional>
#include <string>

struct DetailState {
    InspectorValues values;
    std::optional<std::string> variantID;  // none: "Default"
    DetailTab tab = DetailTab::preview;

    static DetailState initial(const ComponentDescriptor& descriptor, const StudioLaunchOptions& launch);
};
