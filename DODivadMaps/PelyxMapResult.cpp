/*
 * Hashes a result by folding its fields into one seed. Each field mixed in also takes part in the
 * defaulted equality, which keeps equal results hashing alike.
 */
#include "DODivadMaps/PelyxMapResult.h"

#include "DODivadCore/PelyxHashing.h"

std::size_t std::hash<PelyxMapResult>::operator()(const PelyxMapResult& result) const noexcept {
    std::size_t seed = 0;
    pelyxHashCombine(seed, result.id);
    pelyxHashCombine(seed, result.title);
    pelyxHashCombine(seed, result.subtitle);
    pelyxHashCombine(seed, result.systemImage);
    pelyxHashCombine(seed, result.detail);
    return seed;
}
