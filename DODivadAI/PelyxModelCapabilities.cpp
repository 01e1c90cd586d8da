/*
 * Holds the fixed table of named capabilities and picks from it the rows that a set contains. The
 * table alone decides the order of the result, whatever order the bits were added in.
 */
#include "DODivadAI/PelyxModelCapabilities.h"

#include <array>

#include "DODivadCore/PelyxHashing.h"

std::string PelyxModelCapabilities::Descriptor::label() const { return PelyxL10n::string(labelKey_); }

std::span<const PelyxModelCapabilities::Descriptor> PelyxModelCapabilities::allDescriptors() {
    using Key = PelyxL10n::Key;
    // Static storage keeps the returned span valid after the call. Each row needs a bit of its
    // own, since contains() tests rows by mask.
    static constexpr std::array<Descriptor, 6> table{
        Descriptor(1, "text.alignleft", Key::capabilityText),
        Descriptor(2, "eye", Key::capabilityVision),
        Descriptor(4, "wrench.and.screwdriver", Key::capabilityTools),
        Descriptor(8, "lightbulb", Key::capabilityReasoning),
        Descriptor(16, "waveform", Key::capabilityAudio),
        Descriptor(32, "chevron.left.forwardslash.chevron.right", Key::capabilityCode),
    };
    return table;
}

std::vector<PelyxModelCapabilities::Descriptor> PelyxModelCapabilities::descriptors() const {
    std::vector<Descriptor> rows;
    for (const Descriptor& row : allDescriptors()) {
        // A raw value of 97 (1 + 32 + 64) yields text and code; no row matches 64.
        if (contains(row.capability())) rows.push_back(row);
    }
    return rows;
}

std::size_t std::hash<PelyxModelCapabilities::Descriptor>::operator()(
    const PelyxModelCapabilities::Descriptor& row) const noexcept {
    // Mixes in the three fields that equality compares.
    std::size_t seed = 0;
    pelyxHashCombine(seed, row.capability());
    pelyxHashCombine(seed, row.symbolName());
    pelyxHashCombine(seed, rawValue(row.labelKey()));
    return seed;
}
