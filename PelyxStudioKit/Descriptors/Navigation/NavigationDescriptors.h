#pragma once

// The descriptors of the navigation category (tab bar, navigation bar, toolbar, sidebar,
// breadcrumb). The first four bring their own navigation container, so the studio isolates
// them from its own navigation and runs them full screen; each preview is a small sample app
// (podcasts, notes, a field report, mail) whatever the studio asks, and keeps its own
// navigation state as described at each descriptor. The breadcrumb is self-drawn: it may be
// composed in the playground and shows alone there, else in a sample file browser. The sample
// tables and snippet pieces they share are in NavigationSamples.h.

#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"

namespace NavigationDescriptors {

ComponentDescriptor tabBar();
ComponentDescriptor navigationBar();
ComponentDescriptor toolbar();
ComponentDescriptor sidebar();
ComponentDescriptor breadcrumb();

// The builders above, in catalogue order, for the registry.
std::vector<DescriptorBuilder> builders();

}  // namespace NavigationDescriptors
