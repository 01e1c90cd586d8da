#pragma once

// The controls layer's answer to the core's question "how does a button look when no style
// is set" (Button.cpp looks for this header).

#include <memory>

#include "Platform/UI/Button.h"

namespace ui::controls {

std::shared_ptr<const ButtonStyle> automaticButtonStyle();

}  // namespace ui::controls
