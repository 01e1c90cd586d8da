#pragma once

#include <string>

// A volume as data: the level (0 silent ... 1 full) and the audible level an unmute brings
// back. Levels are always clamped: NaN and values ≤ 0 become 0, values above 1 become 1. The
// remembered level is always above 0, so unmuting always gives sound.
class PelyxVolumeState {
public:
    // The level restored when nothing audible is remembered.
    static constexpr double defaultUnmuteLevel = 0.5;

    // `rememberedLevel` falls back to 0.5 when its clamped value is 0.
    explicit PelyxVolumeState(double level, double rememberedLevel = defaultUnmuteLevel);

    double level() const { return level_; }
    double rememberedLevel() const { return rememberedLevel_; }

    bool isMuted() const { return level_ <= 0; }
    // The level in percent, rounded halves away from zero.
    int percent() const;
    // The speaker symbol of the level.
    std::string symbolName() const { return symbolName(level_); }

    // Muted: level 0, the current level remembered. Muted already: the remembered level back.
    PelyxVolumeState toggledMute() const;
    // A new level; an audible one is remembered, silence keeps the last audible level.
    PelyxVolumeState withLevel(double level) const;

    static double clampedLevel(double level);
    // "speaker.slash.fill" at 0, then one, two or three waves from 0, 0.34 and 0.67 (fixed
    // thresholds, not thirds).
    static std::string symbolName(double clampedLevel);

    friend bool operator==(const PelyxVolumeState&, const PelyxVolumeState&) = default;

private:
    double level_;
    double rememberedLevel_;
};
