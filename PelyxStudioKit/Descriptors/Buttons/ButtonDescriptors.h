#pragma once

// The descriptors of the button category (button, icon button, floating button, split button,
// button group). Each preview shows the configured kit button as the hero of a small sample
// scene of its family (the hero alone in the playground's bare mode, except the floating
// button, which always floats over its sketchbook board, framed as a 520-point sample screen);
// each snippet is the Swift source of one use of the kit's public initialiser that reproduces
// the values, arguments at the kit's defaults left out.

#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"

namespace ButtonDescriptors {

ComponentDescriptor button();
ComponentDescriptor iconButton();
ComponentDescriptor floatingButton();
ComponentDescriptor splitButton();
ComponentDescriptor buttonGroup();

// The builders above, in catalogue order, for the registry.
std::vector<DescriptorBuilder> builders();

}  // namespace ButtonDescriptors
