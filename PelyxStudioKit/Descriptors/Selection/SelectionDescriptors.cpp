/*
 * Hands out function addresses, so no descriptor is built until a builder is called.
 */
#include "PelyxStudioKit/Descriptors/Selection/SelectionDescriptors.h"

std::vector<DescriptorBuilder> SelectionDescriptors::builders() {
    return {&toggle, &slider, &picker, &segmentedControl, &stepper};
}
