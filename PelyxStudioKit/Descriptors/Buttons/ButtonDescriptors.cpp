/*
 * Collects the addresses of the five builders without calling any.
 */
#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptors.h"

std::vector<DescriptorBuilder> ButtonDescriptors::builders() {
    return {&button, &iconButton, &floatingButton, &splitButton, &buttonGroup};
}
