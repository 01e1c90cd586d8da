#pragma once

// The focused value through which a studio window publishes its model, so the menu commands
// act on the window that has focus (absent when no studio window has focus).

#include <memory>

#include "PelyxStudioKit/Model/StudioModel.h"

struct StudioModelKey {
    using Value = std::shared_ptr<StudioModel>;
};
