#pragma once

#include <functional>
#include <string>

#include "DODivadCore/PelyxRawEnum.h"

// One finding of the theme validator: errors make a theme unusable (the reader refuses it,
// the theme store will not save it); warnings are advice, mostly about contrast.
struct PelyxThemeIssue {
    enum class Severity { error, warning };

    // Which rule found the issue; the raw value is the case name.
    enum class Code {
        invalidIdentifier,
        emptyName,
        nameTooLong,
        summaryTooLong,
        unsupportedSchema,
        spacingOutOfRange,
        spacingNotAscending,
        radiusOutOfRange,
        durationOutOfRange,
        lowTextContrast,
        lowStatusContrast,
        translucentText,
    };

    Severity severity;
    Code code;
    // A complete English sentence shown to the user.
    std::string message;

    // The severity's raw text, ": ", then the message ("error: The theme has no name.").
    std::string description() const;

    friend bool operator==(const PelyxThemeIssue&, const PelyxThemeIssue&) = default;
};

template <>
struct PelyxRawEnumTraits<PelyxThemeIssue::Severity> {
    static constexpr std::array<std::string_view, 2> rawValues{"error", "warning"};
};

template <>
struct PelyxRawEnumTraits<PelyxThemeIssue::Code> {
    static constexpr std::array<std::string_view, 12> rawValues{
        "invalidIdentifier",  "emptyName",         "nameTooLong",         "summaryTooLong",
        "unsupportedSchema",  "spacingOutOfRange", "spacingNotAscending", "radiusOutOfRange",
        "durationOutOfRange", "lowTextContrast",   "lowStatusContrast",   "translucentText"};
};

template <>
struct std::hash<PelyxThemeIssue> {
    std::size_t operator()(const PelyxThemeIssue& issue) const noexcept;
};
