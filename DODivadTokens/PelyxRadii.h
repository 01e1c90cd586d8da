#pragma once

#include <array>

#include "Platform/Foundation/JsonDecoder.h"

// A theme's corner radii, in points. Radii are never scaled by density.
struct PelyxRadii {
    double small = 8;
    double medium = 14;
    double large = 22;
    double extraLarge = 30;

    // 8, 14, 22, 30.
    static const PelyxRadii standard;

    // small, medium, large, extraLarge.
    std::array<double, 4> values() const;

    static PelyxRadii fromJson(const fnd::JsonDecoder::Node& node);
    fnd::JsonValue toJson() const;

    friend bool operator==(const PelyxRadii&, const PelyxRadii&) = default;
};

inline constexpr PelyxRadii PelyxRadii::standard{};

template <>
struct std::hash<PelyxRadii> {
    std::size_t operator()(const PelyxRadii& radii) const noexcept;
};
