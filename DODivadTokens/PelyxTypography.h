#pragma once

#include "DODivadCore/PelyxRawEnum.h"
#include "Platform/Foundation/JsonDecoder.h"

// The family design of a theme's fonts. The raw value of `default_` is "default".
enum class PelyxFontDesign { default_, rounded, serif, monospaced };

template <>
struct PelyxRawEnumTraits<PelyxFontDesign> {
    static constexpr std::array<std::string_view, 4> rawValues{"default", "rounded", "serif", "monospaced"};
};

// A font weight of a theme's typography.
enum class PelyxFontWeight { regular, medium, semibold, bold };

template <>
struct PelyxRawEnumTraits<PelyxFontWeight> {
    static constexpr std::array<std::string_view, 4> rawValues{"regular", "medium", "semibold", "bold"};
};

// The role of a piece of text; the resolved theme maps each role to a font.
enum class PelyxTextRole { largeTitle, title, headline, body, callout, caption, monospacedValue };

template <>
struct PelyxRawEnumTraits<PelyxTextRole> {
    static constexpr std::array<std::string_view, 7> rawValues{"largeTitle", "title",   "headline",       "body",
                                                               "callout",    "caption", "monospacedValue"};
};

// A theme's typography: one design for every font, a weight for headings and one for body text.
struct PelyxTypography {
    PelyxFontDesign design = PelyxFontDesign::default_;
    PelyxFontWeight headingWeight = PelyxFontWeight::semibold;
    PelyxFontWeight bodyWeight = PelyxFontWeight::regular;

    // Default design, semibold headings, regular body.
    static const PelyxTypography standard;

    static PelyxTypography fromJson(const fnd::JsonDecoder::Node& node);
    fnd::JsonValue toJson() const;

    friend bool operator==(const PelyxTypography&, const PelyxTypography&) = default;
};

inline constexpr PelyxTypography PelyxTypography::standard{};

template <>
struct std::hash<PelyxTypography> {
    std::size_t operator()(const PelyxTypography& typography) const noexcept;
};
