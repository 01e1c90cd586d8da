#pragma once

#include "DODivadAI/PelyxModelAvailability.h"
#include "DODivadAI/PelyxModelCapabilities.h"

#include <string>
#include <vector>

/// One model an application can use: its identity (used for selection and de-duplication),
/// the name shown, the provider it is grouped under, what it can do and where it runs. Equal
/// over all five fields; two values with the same id but another name are different values
/// but the same model for every catalogue function.
///
///   PelyxModelInfo{.id = "sample-large", .name = "Sample Large", .provider = "Example Cloud",
///                  .capabilities = {PelyxModelCapabilities::text, PelyxModelCapabilities::vision},
///                  .availability = PelyxModelAvailability::remote()}
struct PelyxModelInfo {
    std::string id;
    std::string name;
    std::string provider;
    PelyxModelCapabilities capabilities = PelyxModelCapabilities::text;
    PelyxModelAvailability availability = PelyxModelAvailability::local();

    friend bool operator==(const PelyxModelInfo&, const PelyxModelInfo&) = default;
};

/// The models of one provider, in the catalogue's order; made by PelyxModelCatalog::grouped.
struct PelyxModelGroup {
    std::string provider;
    std::vector<PelyxModelInfo> models;

    /// The group's identity: its provider.
    const std::string& id() const { return provider; }

    friend bool operator==(const PelyxModelGroup&, const PelyxModelGroup&) = default;
};
