#pragma once

// The descriptors of the AI category (chat bubble, prompt bar, thinking indicator, model picker,
// agent panel). Every preview is a small sample scene captioned as invented content; the
// sample lists they draw from are in AISampleContent.h. The prompt bar, model picker and agent
// panel previews keep their own draft, selection or tasks, restarted from the values whenever
// any value changes; nothing a preview does is written back to the inspector.

#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"

namespace AIDescriptors {

ComponentDescriptor chatBubble();
ComponentDescriptor promptBar();
ComponentDescriptor thinkingIndicator();
ComponentDescriptor modelPicker();
ComponentDescriptor agentPanel();

// The builders above, in catalogue order, for the registry.
std::vector<DescriptorBuilder> builders();

}  // namespace AIDescriptors
