/*
 * Lists the container builders as function pointers, so no descriptor is built here.
 */
#include "PelyxStudioKit/Descriptors/Containers/ContainersDescriptors.h"

std::vector<DescriptorBuilder> ContainersDescriptors::builders() {
    return {&card, &panel, &sheet, &popover, &accordion};
}
