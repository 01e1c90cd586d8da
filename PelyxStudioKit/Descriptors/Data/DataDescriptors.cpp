/*
 * Lists the descriptor functions by address; none is called here.
 */
#include "PelyxStudioKit/Descriptors/Data/DataDescriptors.h"

std::vector<DescriptorBuilder> DataDescriptors::builders() {
    return {&table, &chart, &metricCard, &dataGrid, &timeline};
}
