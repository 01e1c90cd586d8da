#pragma once

// A descriptor's live preview for values made from its fields: the one place the studio's
// screens turn a descriptor into a view. A descriptor without a preview function draws nothing.
//
//   componentPreview(descriptor, descriptor.defaultValues())

#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"
#include "Platform/UI/View.h"

ui::View componentPreview(const ComponentDescriptor& descriptor, const InspectorValues& values);
