#pragma once

// A descriptor's live preview for values made from its fields: the one place the studio's
// screens turn a descriptor into a view. A descriptor without a preview function draws nothing.
// The values are the user's data: every text shows exactly as the inspector holds it and the
// code writes it, in any interface language, even one that happens to be a key of the
// studio's tables ("Share" stays "Share" in French).
//
//   componentPreview(descriptor, descriptor.defaultValues())

#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"
#include "Platform/UI/View.h"

ui::View componentPreview(const ComponentDescriptor& descriptor, const InspectorValues& values);
