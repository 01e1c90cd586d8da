#pragma once

// The screen of one component: its live preview on the preview canvas (or, for a component
// that takes over a window's navigation, a drawn schematic with a "Run full screen" button that
// shows the live component in a sheet), the variant chips, its identity (category and kind,
// name, summary, platforms, module and id, how it is built), the Adjust, Code and Documentation
// tabs, the parameter inspector beside them, and the favourite and preview options in its
// toolbar. The parameter values, variant and tab are the screen's session (DetailSession), the
// inspector wish its own state: the layouts identify each screen by its component id, so
// another component starts afresh.
// The screen writes to the model only through the favourite button and the preview options.

#include <memory>

#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"
#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Component.h"

struct ComponentDetailView : ui::Component<ComponentDetailView> {
    std::shared_ptr<StudioModel> model;
    ComponentDescriptor descriptor;

    ui::View body(ui::Context& cx) const;

    bool operator==(const ComponentDetailView& other) const {
        return model == other.model && descriptor.id() == other.descriptor.id();
    }
};
