/*
 * Picks a theme's animation durations by speed and converts its motion settings to and from JSON.
 * A field added to the struct joins the defaulted equality by itself but has to be added by hand
 * to the reader, the writer and the hash.
 */
#include "DODivadTokens/PelyxMotion.h"

#include "DODivadCore/PelyxHashing.h"
#include "DODivadCore/PelyxJsonCoding.h"

double PelyxMotion::duration(PelyxMotionSpeed speed) const {
    switch (speed) {
        case PelyxMotionSpeed::fast: return fast;
        case PelyxMotionSpeed::standard: return standard;
        case PelyxMotionSpeed::slow: return slow;
    }
    return standard;
}

PelyxMotion PelyxMotion::fromJson(const fnd::JsonDecoder::Node& node) {
    // Starts from the defaults, so a missing key keeps its value: an object holding just "slow"
    // still has 0.15 for fast. A node that is not an object gives the defaults unchanged.
    PelyxMotion motion;
    if (!pelyxRequireObject(node)) return motion;
    pelyxDecodeIfPresent(node, "style", motion.style);
    pelyxDecodeIfPresent(node, "fast", motion.fast);
    pelyxDecodeIfPresent(node, "standard", motion.standard);
    pelyxDecodeIfPresent(node, "slow", motion.slow);
    return motion;
}

fnd::JsonValue PelyxMotion::toJson() const {
    return fnd::JsonObject{
        {"style", rawValue(style)},
        {"fast", fast},
        {"standard", standard},
        {"slow", slow},
    };
}

std::size_t std::hash<PelyxMotion>::operator()(const PelyxMotion& motion) const noexcept {
    std::size_t seed = std::hash<PelyxMotionStyle>{}(motion.style);
    pelyxHashCombine(seed, pelyxHashDouble(motion.fast));
    pelyxHashCombine(seed, pelyxHashDouble(motion.standard));
    pelyxHashCombine(seed, pelyxHashDouble(motion.slow));
    return seed;
}
