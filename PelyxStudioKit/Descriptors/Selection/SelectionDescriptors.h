#pragma once

// The descriptors of the selection category (toggle, slider, picker, segmented control,
// stepper). Each preview lets the user operate the control without touching the inspector:
// the live value is the preview's own, seeded from the inspector and seeded again only when
// the values that seed it change. The control is the first row of a small settings screen
// (alone in the playground's bare mode); each snippet is one line of the kit's call.

#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"

namespace SelectionDescriptors {

ComponentDescriptor toggle();
ComponentDescriptor slider();
// Defined with the segmented control in OptionDescriptors.cpp.
ComponentDescriptor picker();
ComponentDescriptor segmentedControl();
// Defined in StepperDescriptor.cpp.
ComponentDescriptor stepper();

// The builders above, in catalogue order, for the registry.
std::vector<DescriptorBuilder> builders();

}  // namespace SelectionDescriptors
