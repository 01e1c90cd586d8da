/*
 * Stores colours by role in an ordered map and handles lookup, merging, JSON and hashing. The map
 * sorts by enum value, so the declaration order of the roles decides the order of definedTokens()
 * and of the hash.
 */
#include "DODivadTokens/PelyxPalette.h"

#include "DODivadCore/PelyxHashing.h"
#include "DODivadCore/PelyxJsonCoding.h"
#include "Platform/Foundation/Unicode.h"

std::optional<PelyxRGBA> PelyxPalette::operator[](PelyxColorToken role) const {
    const auto entry = storage_.find(role);
    // An absent role is a normal answer: the caller then falls back to the system colour.
    if (entry == storage_.end()) return std::nullopt;
    return entry->second;
}

void PelyxPalette::set(PelyxColorToken role, std::optional<PelyxRGBA> color) {
    if (color)
        storage_.insert_or_assign(role, *color);
    else
        storage_.erase(role);
}

std::vector<PelyxColorToken> PelyxPalette::definedTokens() const {
    std::vector<PelyxColorToken> roles;
    roles.reserve(storage_.size());
    for (const auto& entry : storage_) roles.push_back(entry.first);
    return roles;
}

PelyxPalette PelyxPalette::merging(const PelyxPalette& other) const {
    PelyxPalette merged = *this;
    // The other palette wins where both hold a role; roles found in just one of them are kept.
    for (const auto& [role, color] : other.storage_) merged.storage_.insert_or_assign(role, color);
    return merged;
}

PelyxPalette PelyxPalette::fromJson(const fnd::JsonDecoder::Node& node) {
    PelyxPalette palette;
    if (!pelyxRequireObject(node)) return palette;
    for (const auto& key : node.keys()) {
        // Taken before the role check so that a failure is reported at this key and not at the
        // whole palette.
        const auto entry = node.member(key);
        const auto role = fromRawValue<PelyxColorToken>(key);
        if (!role) {
            entry.fail("Unknown colour token \"" + fnd::graphemePrefix(key, 48) + "\".");
            // Drops the entries read so far, so one unknown key never yields a half-filled
            // palette.
            return PelyxPalette();
        }
        // A bad colour marks its node as failed and comes back as black, so the loop carries on
        // with the next key.
        palette.storage_.insert_or_assign(*role, PelyxRGBA::fromJson(entry));
    }
    return palette;
}

fnd::JsonValue PelyxPalette::toJson() const {
    fnd::JsonObject object;
    for (const auto& [role, color] : storage_) object.emplace(std::string(rawValue(role)), color.toJson());
    return object;
}

std::size_t std::hash<PelyxPalette>::operator()(const PelyxPalette& palette) const noexcept {
    std::size_t seed = palette.storage().size();
    for (const auto& [role, color] : palette.storage()) {
        pelyxHashCombine(seed, role);
        pelyxHashCombine(seed, color);
    }
    return seed;
}
