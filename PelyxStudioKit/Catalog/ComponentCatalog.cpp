/*
 * Sorts the descriptors once by component number and answers the queries by walking that list from
 * front to back, so the vectors they return keep catalogue order. Lookup by id goes through a map
 * from id to list position, which stays right only while the list is neither reordered nor changed
 * in length.
 */
#include "PelyxStudioKit/Catalog/ComponentCatalog.h"

#include <algorithm>

ComponentCatalog::ComponentCatalog(std::vector<ComponentDescriptor> descriptors) : list(std::move(descriptors)) {
    std::stable_sort(list.begin(), list.end(), [](const ComponentDescriptor& left, const ComponentDescriptor& right) {
        return left.info().number < right.info().number;
    });
    // Runs after the sort because the map stores positions. try_emplace leaves an existing entry
    // alone, so a later descriptor with the same id stays in the list but cannot be reached by id.
    for (std::size_t position = 0; position < list.size(); ++position) byID.try_emplace(list[position].id(), position);
}

std::optional<ComponentDescriptor> ComponentCatalog::descriptor(const std::string& id) const {
    const auto found = byID.find(id);
    if (found == byID.end()) return std::nullopt;
    return list[found->second];
}

std::vector<ComponentDescriptor> ComponentCatalog::descriptors(PelyxComponentCategory category) const {
    std::vector<ComponentDescriptor> matching;
    std::copy_if(list.begin(), list.end(), std::back_inserter(matching),
                 [&](const ComponentDescriptor& each) { return each.info().category == category; });
    return matching;
}

std::vector<ComponentDescriptor> ComponentCatalog::composableDescriptors() const {
    std::vector<ComponentDescriptor> matching;
    std::copy_if(list.begin(), list.end(), std::back_inserter(matching),
                 [](const ComponentDescriptor& each) { return each.isComposable(); });
    return matching;
}

std::set<std::string, std::less<>> ComponentCatalog::composableIDs() const {
    std::set<std::string, std::less<>> ids;
    for (const ComponentDescriptor& each : list) {
        if (each.isComposable()) ids.insert(each.id());
    }
    return ids;
}

std::vector<ComponentDescriptor> ComponentCatalog::filtered(const CatalogFilter& filter,
                                                            const std::set<std::string, std::less<>>& favorites) const {
    std::vector<ComponentDescriptor> matching;
    // Prepared once before the loop, so the query is not folded and split again for each
    // descriptor.
    const CatalogFilter::Query query = filter.preparedQuery();
    for (const ComponentDescriptor& each : list) {
        if (filter.matches(each, favorites.contains(each.id()), query)) matching.push_back(each);
    }
    return matching;
}
