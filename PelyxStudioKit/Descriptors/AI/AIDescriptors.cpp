/*
 * Hands out the builder functions themselves, so no descriptor is created here.
 */
#include "PelyxStudioKit/Descriptors/AI/AIDescriptors.h"

std::vector<DescriptorBuilder> AIDescriptors::builders() {
    return {&chatBubble, &promptBar, &thinkingIndicator, &modelPicker, &agentPanel};
}
