#pragma once

#include "DODivadCore/PelyxRawEnum.h"

// How a glass element with a morph identity appears and disappears: morphing out of (and
// into) its neighbours, materialising in place, or with no glass transition.
enum class PelyxSurfaceTransition { morph, materialize, none };

template <>
struct PelyxRawEnumTraits<PelyxSurfaceTransition> {
    static constexpr std::array<std::string_view, 3> rawValues{"morph", "materialize", "none"};
};

// The transition actually used: under Reduce Motion a morph materialises instead; every
// other case stays as it is.
constexpr PelyxSurfaceTransition resolved(PelyxSurfaceTransition transition, bool reduceMotion) {
    return reduceMotion && transition == PelyxSurfaceTransition::morph ? PelyxSurfaceTransition::materialize
                                                                       : transition;
}
