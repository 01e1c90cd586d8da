#pragma once

#include <optional>

#include "DODivadCore/PelyxRawEnum.h"
#include "DODivadTokens/PelyxColorToken.h"
#include "Platform/Foundation/JsonDecoder.h"

// The glass variant: regular, or clear (blurs less).
enum class PelyxVariant { regular, clear };

template <>
struct PelyxRawEnumTraits<PelyxVariant> {
    static constexpr std::array<std::string_view, 2> rawValues{"regular", "clear"};
};

// A theme's glass material: its variant and an optional tint role. The tint is written to
// JSON only when set.
struct PelyxMaterialTokens {
    PelyxVariant variant = PelyxVariant::regular;
    std::optional<PelyxColorToken> tint;

    // Regular glass without tint.
    static const PelyxMaterialTokens standard;

    static PelyxMaterialTokens fromJson(const fnd::JsonDecoder::Node& node);
    fnd::JsonValue toJson() const;

    friend bool operator==(const PelyxMaterialTokens&, const PelyxMaterialTokens&) = default;
};

inline constexpr PelyxMaterialTokens PelyxMaterialTokens::standard{};

template <>
struct std::hash<PelyxMaterialTokens> {
    std::size_t operator()(const PelyxMaterialTokens& material) const noexcept;
};
