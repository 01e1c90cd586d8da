#pragma once

#include <array>

#include "DODivadCore/PelyxRawEnum.h"
#include "Platform/Foundation/JsonDecoder.h"

// A step of the spacing scale, smallest first.
enum class PelyxSpacingStep { xxs, xs, sm, md, lg, xl, xxl };

template <>
struct PelyxRawEnumTraits<PelyxSpacingStep> {
    static constexpr std::array<std::string_view, 7> rawValues{"xxs", "xs", "sm", "md", "lg", "xl", "xxl"};
};

// A theme's spacing scale, in points. Read leniently from JSON (a missing member keeps its
// default); written with every member.
struct PelyxSpacing {
    double xxs = 4;
    double xs = 8;
    double sm = 12;
    double md = 16;
    double lg = 24;
    double xl = 32;
    double xxl = 48;

    // 4, 8, 12, 16, 24, 32, 48.
    static const PelyxSpacing standard;

    double value(PelyxSpacingStep step) const;
    // The seven values in step order.
    std::array<double, 7> values() const;
    // Every value times `factor`, rounded to whole points with halves away from zero.
    PelyxSpacing scaled(double factor) const;

    static PelyxSpacing fromJson(const fnd::JsonDecoder::Node& node);
    fnd::JsonValue toJson() const;

    friend bool operator==(const PelyxSpacing&, const PelyxSpacing&) = default;
};

inline constexpr PelyxSpacing PelyxSpacing::standard{};

template <>
struct std::hash<PelyxSpacing> {
    std::size_t operator()(const PelyxSpacing& spacing) const noexcept;
};
