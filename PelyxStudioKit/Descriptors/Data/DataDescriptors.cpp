#include "PelyxStudioKit/Descriptors/Data/DataDescriptors.h"

std::vector<DescriptorBuilder> DataDescriptors::builders() {
    return {&DataDescriptors::table, &DataDescriptors::chart, &DataDescriptors::metricCard, &DataDescriptors::dataGrid,
            &DataDescriptors::timeline};
}
