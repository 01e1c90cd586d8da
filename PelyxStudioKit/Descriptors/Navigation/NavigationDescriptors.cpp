/*
 * Hands the registry the descriptor functions themselves, in catalogue order, without calling
 * them.
 */
#include "PelyxStudioKit/Descriptors/Navigation/NavigationDescriptors.h"

std::vector<DescriptorBuilder> NavigationDescriptors::builders() {
    return {&tabBar, &navigationBar, &toolbar, &sidebar, &breadcrumb};
}
