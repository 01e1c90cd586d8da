#pragma once

#include "DODivadCore/PelyxRawEnum.h"
#include "Platform/Foundation/JsonDecoder.h"

// The character of a theme's animations: springs from fully damped (smooth) to bouncy.
enum class PelyxMotionStyle { smooth, snappy, bouncy };

template <>
struct PelyxRawEnumTraits<PelyxMotionStyle> {
    static constexpr std::array<std::string_view, 3> rawValues{"smooth", "snappy", "bouncy"};
};

// Which of a theme's three durations an animation takes.
enum class PelyxMotionSpeed { fast, standard, slow };

template <>
struct PelyxRawEnumTraits<PelyxMotionSpeed> {
    static constexpr std::array<std::string_view, 3> rawValues{"fast", "standard", "slow"};
};

// A theme's animation character and durations, in seconds.
struct PelyxMotion {
    PelyxMotionStyle style = PelyxMotionStyle::smooth;
    double fast = 0.15;
    double standard = 0.25;
    double slow = 0.4;

    // Smooth; 0.15, 0.25 and 0.4 seconds. (Named standardMotion because `standard` is the
    // name of a duration.)
    static const PelyxMotion standardMotion;

    double duration(PelyxMotionSpeed speed) const;

    static PelyxMotion fromJson(const fnd::JsonDecoder::Node& node);
    fnd::JsonValue toJson() const;

    friend bool operator==(const PelyxMotion&, const PelyxMotion&) = default;
};

inline constexpr PelyxMotion PelyxMotion::standardMotion{};

template <>
struct std::hash<PelyxMotion> {
    std::size_t operator()(const PelyxMotion& motion) const noexcept;
};
