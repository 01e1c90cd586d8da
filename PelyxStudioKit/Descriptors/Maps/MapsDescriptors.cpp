/*
 * Collects pointers to the maps builders without calling any.
 */
#include "PelyxStudioKit/Descriptors/Maps/MapsDescriptors.h"

std::vector<DescriptorBuilder> MapsDescriptors::builders() {
    return {&mapControls, &compass, &locationButton, &mapPin, &mapPanel};
}
