/*
 * Typography is converted to and from JSON, its three enum members written as raw strings, and
 * hashed for use as a key.
 */
#include "DODivadTokens/PelyxTypography.h"

#include "DODivadCore/PelyxHashing.h"
#include "DODivadCore/PelyxJsonCoding.h"

PelyxTypography PelyxTypography::fromJson(const fnd::JsonDecoder::Node& node) {
    PelyxTypography typography;
    // A node that fails the object check gives the default typography, and no member is looked up.
    if (!pelyxRequireObject(node)) return typography;
    pelyxDecodeIfPresent(node, "design", typography.design);
    pelyxDecodeIfPresent(node, "headingWeight", typography.headingWeight);
    pelyxDecodeIfPresent(node, "bodyWeight", typography.bodyWeight);
    return typography;
}

fnd::JsonValue PelyxTypography::toJson() const {
    return fnd::JsonObject{
        {"design", rawValue(design)},
        {"headingWeight", rawValue(headingWeight)},
        {"bodyWeight", rawValue(bodyWeight)},
    };
}

std::size_t std::hash<PelyxTypography>::operator()(const PelyxTypography& typography) const noexcept {
    // Covers the same three members as operator==, so equal typographies hash alike.
    std::size_t seed = std::hash<PelyxFontDesign>{}(typography.design);
    pelyxHashCombine(seed, typography.headingWeight);
    pelyxHashCombine(seed, typography.bodyWeight);
    return seed;
}
