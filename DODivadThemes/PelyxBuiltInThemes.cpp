// The kit's built-in and example themes. Every one uses the standard spacing, motion
// durations of 0.15, 0.25 and 0.4 seconds, regular glass, the system appearance and haptics;
// only the differences are spelled out below.

#include <algorithm>
#include <array>

#include "DODivadThemes/PelyxTheme.h"

namespace {

// The twelve roles in role order, as 0xRRGGBB values.
using FullPaletteColors = std::array<std::uint32_t, 12>;

// Each role's numeric value is its index, so the role with value 3 takes the fourth colour. The
// roles must therefore stay numbered from 0 to 11, in step with the colour lists below. A list
// with fewer than twelve entries still compiles, and the roles left over become 0x000000, which is
// black.
PelyxPalette fullPalette(const FullPaletteColors& colors) {
    PelyxPalette palette;
    for (const auto role : allCases<PelyxColorToken>)
        palette.set(role, PelyxRGBA::fromRgb(colors[static_cast<std::size_t>(role)]));
    return palette;
}

// One row of the table below, holding what sets a built-in theme apart. The defaults let a row
// name only its differences, and the designated initialisers there must follow the order of these
// fields. Text is held as pointers to literals, which lets the whole table be constexpr.
struct BuiltInLook {
    // Keep this unique across both theme lists, because named() returns the first theme whose id
    // matches.
    const char* id;
    const char* name;
    const char* summary;
    FullPaletteColors light;
    FullPaletteColors dark;
    PelyxTypography typography = PelyxTypography::standard;
    PelyxRadii radii = PelyxRadii::standard;
    PelyxMotionStyle motionStyle = PelyxMotionStyle::smooth;
    PelyxDensity density = PelyxDensity::regular;
    // When absent, the theme's glass is given no tint role.
    std::optional<PelyxColorToken> glassTint;
};

// Expands a table row into a full theme. Appearance, spacing and the glass variant are written
// here and not in the row, so changing one of them changes all seven themes made from the table.
PelyxTheme builtInTheme(const BuiltInLook& look) {
    // Starting from a copy of the standard motion keeps its durations; only the style is replaced.
    PelyxMotion motion = PelyxMotion::standardMotion;
    motion.style = look.motionStyle;
    return PelyxTheme(look.id, look.name, look.summary, PelyxAppearance::system, fullPalette(look.light),
                      fullPalette(look.dark), look.typography, PelyxSpacing::standard, look.radii, motion, look.density,
                      PelyxMaterialTokens{PelyxVariant::regular, look.glassTint});
}

// A brand that fills only primary, accent and focus ring (equal to primary) and leaves every
// other role to the system.
PelyxTheme exampleTheme(const char* brandWord, const char* brand, std::uint32_t lightPrimary, std::uint32_t lightAccent,
                        std::uint32_t darkPrimary, std::uint32_t darkAccent) {
    // Light and dark go through the same function, so both modes define the same three roles. The
    // primary colour is used twice, which means a new primary also moves the focus ring.
    const auto brandPalette = [](std::uint32_t primary, std::uint32_t accent) {
        return PelyxPalette{
            {PelyxColorToken::primary, PelyxRGBA::fromRgb(primary)},
            {PelyxColorToken::accent, PelyxRGBA::fromRgb(accent)},
            {PelyxColorToken::focusRing, PelyxRGBA::fromRgb(primary)},
        };
    };
    // The prefix keeps these ids apart from the built-in ones, none of which begins with
    // "example-". Nothing is passed after the two palettes, so typography, radii, motion and the
    // rest are whatever the constructor gives by itself.
    return PelyxTheme(std::string("example-") + brandWord, std::string(brand) + " (example)",
                      "Illustrative palette for documentation. Not the product's actual brand colours.",
                      PelyxAppearance::system, brandPalette(lightPrimary, lightAccent),
                      brandPalette(darkPrimary, darkAccent));
}

// Aurora uses this. Neon has the same rounded design but spells out its own typography, because
// its first weight is bold.
constexpr PelyxTypography roundedTypography{PelyxFontDesign::rounded, PelyxFontWeight::semibold,
                                            PelyxFontWeight::regular};

// Crystal, Obsidian, Aurora, Emerald, Solar, Ocean and Neon, in that order.
constexpr BuiltInLook builtInLooks[] = {
    {
        .id = "crystal",
        .name = "Crystal",
        .summary = "Minimal, neutral and quiet.",
        .light = {0x18181B, 0x64748B, 0x475569, 0xB91C1C, 0x15803D, 0xB45309, 0xFFFFFF, 0xF3F4F6, 0x18181B, 0x52525B,
                  0xE5E7EB, 0x64748B},
        .dark = {0xE5E7EB, 0xAAB9CC, 0xAAB9CC, 0xF87171, 0x4ADE80, 0xFBBF24, 0x0F1115, 0x1B1E24, 0xF4F4F5, 0xAAB9CC,
                 0x2E333B, 0xAAB9CC},
    },
    {
        .id = "obsidian",
        .name = "Obsidian",
        .summary = "Deep neutral blacks with a restrained highlight.",
        .light = {0x18181B, 0x52525B, 0x27272A, 0xB91C1C, 0x166534, 0x92400E, 0xFAFAFA, 0xEFEFF1, 0x09090B, 0x52525B,
                  0xD4D4D8, 0x52525B},
        .dark = {0xD4D4D8, 0xA1A1AA, 0xD4D4D8, 0xF87171, 0x4ADE80, 0xFBBF24, 0x09090B, 0x18181B, 0xFAFAFA, 0xA1A1AA,
                 0x27272A, 0xD4D4D8},
        .radii = {6, 12, 18, 26},
    },
    {
        .id = "aurora",
        .name = "Aurora",
        .summary = "Indigo, violet and cyan for forward-looking interfaces.",
        .light = {0x4F46E5, 0x7C3AED, 0xDB2777, 0xDC2626, 0x047857, 0xB45309, 0xFAFAFF, 0xF0EFFE, 0x1E1B4B, 0x4C4A73,
                  0xDDD9FB, 0x6366F1},
        .dark = {0x818CF8, 0xA78BFA, 0x22D3EE, 0xFB7185, 0x34D399, 0xFBBF24, 0x0E0B1F, 0x1A1633, 0xF5F3FF, 0xC4B5FD,
                 0x2E2A52, 0x22D3EE},
        .typography = roundedTypography,
        .motionStyle = PelyxMotionStyle::snappy,
        .glassTint = PelyxColorToken::primary,
    },
    {
        .id = "emerald",
        .name = "Emerald",
        .summary = "Greens drawn from foliage, calm and legible.",
        .light = {0x065F46, 0x047857, 0x059669, 0xB91C1C, 0x047857, 0x92400E, 0xECFDF5, 0xD5F5E6, 0x064E3B, 0x065F46,
                  0xA7E8CB, 0x059669},
        .dark = {0x10B981, 0x6EE7B7, 0x6EE7B7, 0xFCA5A5, 0x6EE7B7, 0xFCD34D, 0x03261D, 0x064E3B, 0xECFDF5, 0xA7F3D0,
                 0x065F46, 0x6EE7B7},
        .density = PelyxDensity::comfortable,
    },
    {
        .id = "solar",
        .name = "Solar",
        .summary = "Warm ambers and burnt orange.",
        .light = {0xC2410C, 0xB45309, 0xD97706, 0xB91C1C, 0x3F6212, 0xB45309, 0xFFFBEB, 0xFEF3C7, 0x7C2D12, 0x9A3412,
                  0xFDE68A, 0xEA580C},
        .dark = {0xF59E0B, 0xFCD34D, 0xFB923C, 0xFCA5A5, 0xBEF264, 0xFCD34D, 0x1C0F07, 0x2E1709, 0xFFFBEB, 0xFCD34D,
                 0x7C2D12, 0xFCD34D},
        .typography = {PelyxFontDesign::serif, PelyxFontWeight::semibold, PelyxFontWeight::regular},
    },
    {
        .id = "ocean",
        .name = "Ocean",
        .summary = "Maritime blues from shallow to deep water.",
        .light = {0x0369A1, 0x0284C7, 0x0284C7, 0xB91C1C, 0x047857, 0xB45309, 0xF0F9FF, 0xE0F2FE, 0x082F49, 0x075985,
                  0xBAE6FD, 0x0369A1},
        .dark = {0x0EA5E9, 0x7DD3FC, 0x7DD3FC, 0xFCA5A5, 0x6EE7B7, 0xFCD34D, 0x051D2E, 0x082F49, 0xF0F9FF, 0x7DD3FC,
                 0x0C4A6E, 0x7DD3FC},
        .glassTint = PelyxColorToken::accent,
    },
    {
        .id = "neon",
        .name = "Neon",
        .summary = "High-energy violet, magenta and cyan for games.",
        .light = {0x9333EA, 0xA21CAF, 0xDB0070, 0xBE123C, 0x4D7C0F, 0xA16207, 0xFAF5FF, 0xF3E8FF, 0x090014, 0x581C87,
                  0xE9D5FF, 0x9333EA},
        .dark = {0xA855F7, 0x00FFFF, 0xFF0080, 0xFF6B8B, 0xBEF264, 0xFDE047, 0x090014, 0x170B2B, 0xFAF5FF, 0xD8B4FE,
                 0x3B1D63, 0x00FFFF},
        .typography = {PelyxFontDesign::rounded, PelyxFontWeight::bold, PelyxFontWeight::regular},
        .motionStyle = PelyxMotionStyle::bouncy,
        .glassTint = PelyxColorToken::primary,
    },
};

}  // namespace

// Each built-in is its place in the list.
const PelyxTheme& PelyxTheme::system() { return builtIn()[0]; }
// These indices are tied to the order of builtInLooks. System takes index 0, so the first row of
// the table is index 1, the second is index 2, and so on. Adding a row anywhere but at the end, or
// moving one, makes the accessors after it return a different theme unless their numbers change
// too.
const PelyxTheme& PelyxTheme::crystal() { return builtIn()[1]; }
const PelyxTheme& PelyxTheme::obsidian() { return builtIn()[2]; }
const PelyxTheme& PelyxTheme::aurora() { return builtIn()[3]; }
const PelyxTheme& PelyxTheme::emerald() { return builtIn()[4]; }
const PelyxTheme& PelyxTheme::solar() { return builtIn()[5]; }
const PelyxTheme& PelyxTheme::ocean() { return builtIn()[6]; }
// Seven rows after System make a list of eight, so 7 is the last valid index; the subscript does
// not check it.
const PelyxTheme& PelyxTheme::neon() { return builtIn()[7]; }

// The list is built once, on the first call, and never changes afterwards. The references returned
// by the accessors above therefore stay valid for as long as the list exists, and a caller who
// wants to edit a theme has to copy it.
const std::vector<PelyxTheme>& PelyxTheme::builtIn() {
    static const std::vector<PelyxTheme> themes = [] {
        // System leaves every role to the system colours.
        std::vector<PelyxTheme> list{
            PelyxTheme("system", "System", "System colours and accent. The safest choice inside an existing app.")};
        // The rows are appended after System in table order, which is what the fixed indices above
        // count on.
        for (const auto& look : builtInLooks) list.push_back(builtInTheme(look));
        return list;
    }();
    return themes;
}

// The four colours are light primary, light accent, dark primary and dark accent. In the first
// entry the focus ring is thus 0x0F766E in light mode and 0x2DD4BF in dark mode. The examples are
// a list of their own and do not appear in builtIn(), so code that offers both must read both.
const std::vector<PelyxTheme>& PelyxTheme::examples() {
    static const std::vector<PelyxTheme> themes{
        exampleTheme("dun-vey", "Dun-Vey", 0x0F766E, 0xB45309, 0x2DD4BF, 0xFBBF24),
        exampleTheme("zeltra", "ZELTRA", 0x1E3A8A, 0xB91C1C, 0x93C5FD, 0xFCA5A5),
        exampleTheme("nuvo-kest", "Nuvo Kest", 0x15803D, 0xC2410C, 0x4ADE80, 0xFB923C),
        exampleTheme("deskglint", "DeskGlint", 0x334155, 0x0369A1, 0xCBD5E1, 0x38BDF8),
        exampleTheme("ezan", "EZAN", 0x6D28D9, 0x0E7490, 0xC4B5FD, 0x67E8F9),
    };
    return themes;
}

// Looks through the built-in themes first and the examples second. The id "ocean" is found in the
// first list at index 6, "example-ezan" only in the second, and an unknown id gives an empty
// result, not a fallback theme.
std::optional<PelyxTheme> PelyxTheme::named(const PelyxThemeID& id) {
    // Pointers are used so that the loop does not copy the two vectors. Both lists are built when
    // the loop starts, even if the first one holds the match.
    for (const auto* list : {&builtIn(), &examples()}) {
        const auto match =
            std::find_if(list->begin(), list->end(), [&](const PelyxTheme& theme) { return theme.id == id; });
        // The caller gets a copy, so editing it does not alter the shared list.
        if (match != list->end()) return *match;
    }
    return std::nullopt;
}
