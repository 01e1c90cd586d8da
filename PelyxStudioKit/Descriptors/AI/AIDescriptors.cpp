#include "PelyxStudioKit/Descriptors/AI/AIDescriptors.h"

std::vector<DescriptorBuilder> AIDescriptors::builders() {
    return {&AIDescriptors::chatBubble, &AIDescriptors::promptBar, &AIDescriptors::thinkingIndicator,
            &AIDescriptors::modelPicker, &AIDescriptors::agentPanel};
}
