#pragma once

// Component descriptors built for tests and benchmarks, so the catalogue, the templates and the
// code generator can be exercised without the real preview code. Each descriptor names a real
// kit component; its snippet writes the component's type with every field's value, one per
// line, so generated code shows exactly which values reached it.

#include <string>
#include <vector>

#include "PelyxStudioKit/Catalog/ComponentCatalog.h"

namespace TestCatalog {

// The flags a test gives a descriptor; an absent stage preference is the descriptor's own.
struct DescriptorFlags {
    bool isComposable = true;
    std::optional<bool> prefersStage;
};

// A descriptor of the kit component with fields and flags chosen by the test.
ComponentDescriptor descriptor(const std::string& id, std::vector<InspectorField> fields = {},
                               const DescriptorFlags& flags = {}, std::vector<ComponentVariant> variants = {});

// The fifty kit components with their real composable and stage flags; the button and icon
// button carry the fields the playground templates set ("title", "symbol", "variant", "label").
std::vector<ComponentDescriptor> fullDescriptors();
ComponentCatalog full();

// The same catalogue without the components whose ids are listed.
ComponentCatalog fullWithout(const std::vector<std::string>& removedIDs);

}  // namespace TestCatalog
