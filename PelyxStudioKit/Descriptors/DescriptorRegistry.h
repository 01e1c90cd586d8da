#pragma once

// The registry of the studio's component descriptors: every family of descriptors lists its
// builders (one function per kit component, returning its descriptor), and the registry
// assembles them, family by family in the kit's category order, into the studio's catalogue.
// The catalogue below it knows nothing of the families; the application hands the registry's
// catalogue to each window's model.
//
// A family adds itself with one line in DescriptorRegistry.cpp, at its category's place.

#include <vector>

#include "PelyxStudioKit/Catalog/ComponentCatalog.h"
#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"

// Builds one component's descriptor. A builder naming a component the kit lacks, or presetting
// a field its descriptor lacks, stops the program.
using DescriptorBuilder = ComponentDescriptor (*)();

namespace DescriptorRegistry {

// Every registered builder, family by family in category order, each family's in its own order.
const std::vector<DescriptorBuilder>& builders();

// The studio's catalogue: every registered builder called once, in registration order, under a
// once-only guard on first use, and never changed afterwards.
const ComponentCatalog& catalog();

}  // namespace DescriptorRegistry
