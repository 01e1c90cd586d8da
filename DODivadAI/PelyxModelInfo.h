#pragma once

#include <string>
#include <vector>

#include "DODivadAI/PelyxModelAvailability.h"
#include "DODivadAI/PelyxModelCapabilities.h"
#include "DODivadCore/PelyxHashing.h"

// One model an application can use: its identity (used for selection and de-duplication),
// the name shown, the provider it is grouped under, what it can do and where it runs. Equal
// and hashed over all five fields; two values with the same id but another name are
// different values but the same model for every catalogue function.
//
//   PelyxModelInfo{.id = "sample-large", .name = "Sample Large", .provider = "Example Cloud",
//                  .capabilities = {PelyxModelCapabilities::text, PelyxModelCapabilities::vision},
//                  .availability = PelyxModelAvailability::remote()}
struct PelyxModelInfo {
    std::string id;
    std::string name;
    std::string provider;
    PelyxModelCapabilities capabilities = PelyxModelCapabilities::text;
    PelyxModelAvailability availability = PelyxModelAvailability::local();

    friend bool operator==(const PelyxModelInfo&, const PelyxModelInfo&) = default;
};

template <>
struct std::hash<PelyxModelInfo> {
    std::size_t operator()(const PelyxModelInfo& model) const noexcept {
        std::size_t seed = 0;
        pelyxHashCombine(seed, model.id);
        pelyxHashCombine(seed, model.name);
        pelyxHashCombine(seed, model.provider);
        pelyxHashCombine(seed, model.capabilities);
        pelyxHashCombine(seed, model.availability);
        return seed;
    }
};

// The models of one provider, in the catalogue's order; made by PelyxModelCatalog::grouped.
struct PelyxModelGroup {
    std::string provider;
    std::vector<PelyxModelInfo> models;

    // The group's identity: its provider.
    const std::string& id() const { return provider; }

    friend bool operator==(const PelyxModelGroup&, const PelyxModelGroup&) = default;
};
