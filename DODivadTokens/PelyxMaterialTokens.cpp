/*
 * Reads, writes and hashes a theme's glass settings, starting from the defaults when reading.
 */
#include "DODivadTokens/PelyxMaterialTokens.h"

#include "DODivadCore/PelyxHashing.h"
#include "DODivadCore/PelyxJsonCoding.h"

PelyxMaterialTokens PelyxMaterialTokens::fromJson(const fnd::JsonDecoder::Node& node) {
    PelyxMaterialTokens material;
    if (!pelyxRequireObject(node)) return material;
    pelyxDecodeIfPresent(node, "variant", material.variant);
    // The tint has no default to keep, so a missing member leaves it empty, meaning no tint.
    if (const auto tint = node.optionalMember("tint")) material.tint = pelyxDecodeRawEnum<PelyxColorToken>(*tint);
    return material;
}

fnd::JsonValue PelyxMaterialTokens::toJson() const {
    fnd::JsonObject object{{"variant", rawValue(variant)}};
    if (tint) object.emplace("tint", rawValue(*tint));
    return object;
}

std::size_t std::hash<PelyxMaterialTokens>::operator()(const PelyxMaterialTokens& material) const noexcept {
    std::size_t seed = std::hash<PelyxVariant>{}(material.variant);
    // No tint hashes as -1 because 0 is already taken by primary, the first role.
    pelyxHashCombine(seed, material.tint ? static_cast<int>(*material.tint) : -1);
    return seed;
}
