#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"

#include "PelyxStudioKit/Descriptors/AI/AIDescriptors.h"
#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptors.h"
#include "PelyxStudioKit/Descriptors/Containers/ContainersDescriptors.h"
#include "PelyxStudioKit/Descriptors/Data/DataDescriptors.h"
#include "PelyxStudioKit/Descriptors/Feedback/FeedbackDescriptors.h"
#include "PelyxStudioKit/Descriptors/Forms/FormsDescriptors.h"
#include "PelyxStudioKit/Descriptors/Maps/MapsDescriptors.h"
#include "PelyxStudioKit/Descriptors/Media/MediaDescriptors.h"
#include "PelyxStudioKit/Descriptors/Navigation/NavigationDescriptors.h"
#include "PelyxStudioKit/Descriptors/Selection/SelectionDescriptors.h"

namespace descriptor_registry {
namespace {

// One line per family, at its category's place; the catalogue sorts by component number
// afterwards, so this order shows only among equal numbers.
std::vector<std::vector<DescriptorBuilder>> families() {
    return {
        // navigation
        NavigationDescriptors::builders(),
        // buttons
        ButtonDescriptors::builders(),
        // forms
        FormsDescriptors::builders(),
        // selection
        SelectionDescriptors::builders(),
        // containers
        ContainersDescriptors::builders(),
        // feedback
        FeedbackDescriptors::builders(),
        // data
        DataDescriptors::builders(),
        // media
        MediaDescriptors::builders(),
        // maps
        MapsDescriptors::builders(),
        // ai
        AIDescriptors::builders(),
    };
}

}  // namespace
}  // namespace descriptor_registry

namespace DescriptorRegistry {

const std::vector<DescriptorBuilder>& builders() {
    using namespace descriptor_registry;
    static const std::vector<DescriptorBuilder> all = [] {
        std::vector<DescriptorBuilder> joined;
        for (const std::vector<DescriptorBuilder>& family : families())
            joined.insert(joined.end(), family.begin(), family.end());
        return joined;
    }();
    return all;
}

const ComponentCatalog& catalog() {
    // A function-local static is initialised exactly once, even when two windows ask together.
    static const ComponentCatalog shared = [] {
        std::vector<ComponentDescriptor> descriptors;
        for (const DescriptorBuilder build : builders()) descriptors.push_back(build());
        return ComponentCatalog(std::move(descriptors));
    }();
    return shared;
}

}  // namespace DescriptorRegistry
