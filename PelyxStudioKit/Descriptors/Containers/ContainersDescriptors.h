#pragma once

// The descriptors of the containers category (card, panel, sheet, popover, accordion); the
// pieces they share are in ContainerDescriptorPieces.h. Every preview draws its whole
// flat-rental scene, also where the studio asks for bare components. The panel, sheet and
// accordion previews restart their own state whenever a value changes; the card keeps its tap
// count and the popover its presented state.

#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"

namespace ContainersDescriptors {

ComponentDescriptor card();
ComponentDescriptor panel();
ComponentDescriptor sheet();
ComponentDescriptor popover();
// Defined with its sample sections' preview in AccordionDescriptor.cpp.
ComponentDescriptor accordion();

// The builders above, in catalogue order, for the registry.
std::vector<DescriptorBuilder> builders();

}  // namespace ContainersDescriptors
