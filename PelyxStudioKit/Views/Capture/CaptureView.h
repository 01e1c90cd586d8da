#pragma once

// A window given to one component alone (identifier "capture"): the live component at its
// default values, or with the launch variant applied when the component has it, centred on its
// backdrop with a 20-point margin (edge to edge when it takes over a window's navigation for
// those values), without sidebar, tabs, inspector or toolbar. Only the preview theme, the
// appearance (dark when dark, light otherwise, "system" included) and the backdrop (automatic
// becomes the colour stage or the theme background by the component's preference) apply; the
// other simulated settings do not. Recomputed on every evaluation, so preview changes show at
// once.

#include <memory>

#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"
#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Component.h"

struct CaptureView : ui::Component<CaptureView> {
    static constexpr double margin = 20;

    std::shared_ptr<StudioModel> model;
    ComponentDescriptor descriptor;

    ui::View body(ui::Context& cx) const;
};
