/*
 * Lists the feedback factories by address, without calling them here.
 */
#include "PelyxStudioKit/Descriptors/Feedback/FeedbackDescriptors.h"

std::vector<DescriptorBuilder> FeedbackDescriptors::builders() { return {&toast, &alert, &banner, &badge, &progress}; }
