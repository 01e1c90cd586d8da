#pragma once

// The studio's list of component descriptors in catalogue order (ascending kit component
// number; equal numbers keep the order they were given in) with an index by component id. A
// value, read-only once built, made from whatever list it is given: the studio's own list is
// assembled by the descriptor registry (PelyxStudioKit/Descriptors/DescriptorRegistry.h), tests
// give their own.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "PelyxStudioKit/Catalog/CatalogFilter.h"
#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"

class ComponentCatalog {
public:
    // Sorts stably by component number and indexes the ids; for an id that occurs twice the
    // first position wins.
    explicit ComponentCatalog(std::vector<ComponentDescriptor> descriptors = {});

    const std::vector<ComponentDescriptor>& descriptors() const { return list; }
    // A copy of the descriptor with that id, or none.
    std::optional<ComponentDescriptor> descriptor(const std::string& id) const;
    // The descriptors of one category, in catalogue order.
    std::vector<ComponentDescriptor> descriptors(PelyxComponentCategory category) const;
    std::vector<ComponentDescriptor> composableDescriptors() const;
    // The playground's whitelist.
    std::set<std::string, std::less<>> composableIDs() const;
    // The descriptors that pass the filter, in catalogue order (never a ranking).
    std::vector<ComponentDescriptor> filtered(const CatalogFilter& filter,
                                              const std::set<std::string, std::less<>>& favorites) const;

private:
    std::vector<ComponentDescriptor> list;
    std::map<std::string, std::size_t, std::less<>> byID;
};
