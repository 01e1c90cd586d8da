#pragma once

// A descriptor's live preview for values made from its fields: the one place the studio's
// screens turn a descriptor into a view. A descriptor without a preview function draws nothing.
// Texts among the values are keys of the studio's tables, as the labels, titles and prompts a
// kit component takes are keys: the samples the fields start with ("Search drinks", "Save
// changes") show in the interface language, a text the user types shows as typed. The values
// themselves, and the code written from them, stay as they are.
//
//   componentPreview(descriptor, descriptor.defaultValues())

#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"
#include "Platform/UI/View.h"

ui::View componentPreview(const ComponentDescriptor& descriptor, const InspectorValues& values);
