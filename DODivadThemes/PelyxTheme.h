#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DODivadCore/PelyxDensity.h"
#include "DODivadThemes/PelyxAppearance.h"
#include "DODivadThemes/PelyxThemeID.h"
#include "DODivadTokens/PelyxMaterialTokens.h"
#include "DODivadTokens/PelyxMotion.h"
#include "DODivadTokens/PelyxPalette.h"
#include "DODivadTokens/PelyxRadii.h"
#include "DODivadTokens/PelyxSpacing.h"
#include "DODivadTokens/PelyxTypography.h"
#include "Platform/Foundation/JsonDecoder.h"

// One complete look for the kit: identifier and display texts, preferred appearance, a
// light and a dark palette, the token groups, a density and a haptics switch. A plain value:
// two themes are equal when all fourteen fields are (doubles compared exactly).
//
// JSON form: an object whose keys are the field names. Reading is lenient: only `id` and
// `name` are required, a missing (or null) member takes its default, a present member must
// hold a valid value, and unknown members are ignored; `schemaVersion` is taken as found
// (the theme file codec checks and migrates versions first). Writing writes every member.
struct PelyxTheme {
    std::int64_t schemaVersion = 1;
    PelyxThemeID id;
    std::string name;
    std::string summary;
    PelyxAppearance appearance = PelyxAppearance::system;
    PelyxPalette light;
    PelyxPalette dark;
    PelyxTypography typography;
    PelyxSpacing spacing;
    PelyxRadii radii;
    PelyxMotion motion;
    PelyxDensity density = PelyxDensity::regular;
    PelyxMaterialTokens glass;
    bool hapticsEnabled = true;

    // Every field but schemaVersion, which is 1. Palettes default to empty (system colours),
    // token groups to their standard values.
    PelyxTheme(PelyxThemeID id, std::string name, std::string summary = "",
               PelyxAppearance appearance = PelyxAppearance::system, PelyxPalette light = {}, PelyxPalette dark = {},
               PelyxTypography typography = PelyxTypography::standard, PelyxSpacing spacing = PelyxSpacing::standard,
               PelyxRadii radii = PelyxRadii::standard, PelyxMotion motion = PelyxMotion::standardMotion,
               PelyxDensity density = PelyxDensity::regular, PelyxMaterialTokens glass = PelyxMaterialTokens::standard,
               bool hapticsEnabled = true);

    // The dark palette when `isDark`, else the light one.
    const PelyxPalette& palette(bool isDark) const { return isDark ? dark : light; }
    // A copy with identifier and name replaced; every other field, schemaVersion included, kept.
    PelyxTheme copy(PelyxThemeID newID, std::string newName) const;

    // Reads a theme leniently; failures are recorded in the node's decoder (the returned
    // value is then meaningless).
    static PelyxTheme fromJson(const fnd::JsonDecoder::Node& node);
    fnd::JsonValue toJson() const;

    // Built-in themes, each built once on first use.
    static const PelyxTheme& system();
    static const PelyxTheme& crystal();
    static const PelyxTheme& obsidian();
    static const PelyxTheme& aurora();
    static const PelyxTheme& emerald();
    static const PelyxTheme& solar();
    static const PelyxTheme& ocean();
    static const PelyxTheme& neon();

    // System, Crystal, Obsidian, Aurora, Emerald, Solar, Ocean, Neon.
    static const std::vector<PelyxTheme>& builtIn();
    // The five example product themes.
    static const std::vector<PelyxTheme>& examples();
    // The first built-in or example theme whose identifier equals `id` exactly; none for any
    // other identifier (callers that need a theme then use system()).
    static std::optional<PelyxTheme> named(const PelyxThemeID& id);

    friend bool operator==(const PelyxTheme&, const PelyxTheme&) = default;
};

template <>
struct std::hash<PelyxTheme> {
    std::size_t operator()(const PelyxTheme& theme) const noexcept;
};
