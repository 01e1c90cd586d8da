#pragma once

// The controls layer's answer to the core's question "how does a button look when no style
// is set", installed into core by the whole view layer (Aggregate/AutomaticStyles.cpp).

#include <memory>

#include "Platform/UI/Button.h"

namespace ui::controls {

std::shared_ptr<const ButtonStyle> automaticButtonStyle();

}  // namespace ui::controls
