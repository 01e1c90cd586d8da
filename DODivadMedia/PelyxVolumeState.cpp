/*
 * Computes volume changes as new values: muting and setting a level both go back through the
 * constructor, which clamps and keeps the remembered level above 0.
 */
#include "DODivadMedia/PelyxVolumeState.h"

#include <cmath>

PelyxVolumeState::PelyxVolumeState(double level, double rememberedLevel) : level_(clampedLevel(level)) {
    const double remembered = clampedLevel(rememberedLevel);
    rememberedLevel_ = remembered > 0 ? remembered : defaultUnmuteLevel;
}

int PelyxVolumeState::percent() const { return static_cast<int>(std::round(level_ * 100)); }

PelyxVolumeState PelyxVolumeState::toggledMute() const {
    if (level_ > 0) return PelyxVolumeState(0, level_);
    // With level 0 and 0.7 remembered, both become 0.7.
    return PelyxVolumeState(rememberedLevel_, rememberedLevel_);
}

PelyxVolumeState PelyxVolumeState::withLevel(double level) const {
    const double next = clampedLevel(level);
    return PelyxVolumeState(next, next > 0 ? next : rememberedLevel_);
}

double PelyxVolumeState::clampedLevel(double level) {
    // NaN needs its own test: comparisons with it are false, so it would otherwise be returned
    // unchanged.
    if (std::isnan(level) || level <= 0) return 0;
    return level > 1 ? 1 : level;
}

std::string PelyxVolumeState::symbolName(double clampedLevel) {
    if (clampedLevel <= 0) return "speaker.slash.fill";
    if (clampedLevel < 0.34) return "speaker.wave.1.fill";
    if (clampedLevel < 0.67) return "speaker.wave.2.fill";
    return "speaker.wave.3.fill";
}
