/*
 * Palettes are exercised as a sparse map from colour roles to colours: JSON reading and writing,
 * error reporting, removal, ordering, equality and merging. The JSON tests go through
 * decodePalette, which returns the palette and hands back the decoder's error separately, so that
 * a test can inspect either one. The others build palettes directly and compare them by value.
 */
#include "DODivadTokens/PelyxPalette.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/Json.h"

namespace {

// Decodes a palette from JSON text; the decoding error, if any, lands in `error`.
PelyxPalette decodePalette(const std::string& json, std::optional<fnd::DecodingError>& error) {
    // The text must be well-formed JSON, since the parse result is unwrapped here; only decoding
    // errors reach `error`.
    const auto document = fnd::parseJson(json).value();
    // The decoder starts with "light" on its path, so errors read as if the palette sat inside a
    // theme: "light.primary".
    fnd::JsonDecoder decoder(document, {"light"});
    const auto palette = PelyxPalette::fromJson(decoder.root());
    error = decoder.error();
    return palette;
}

TEST(PelyxPalette, EmptyPaletteIsTheEmptyObjectBothWays) {
    std::optional<fnd::DecodingError> error;
    EXPECT_TRUE(decodePalette("{}", error).isEmpty());
    EXPECT_FALSE(error);
    EXPECT_EQ(PelyxPalette().toJson(), fnd::JsonValue(fnd::JsonObject{}));
}

TEST(PelyxPalette, RoundTripsEveryRoleThroughJson) {
    PelyxPalette palette;
    // Each role gets a multiple of 0x102030 (0x102030, then 0x204060, and so on), so swapped roles
    // would show. The alpha of 128/255 is a whole byte, 0x80, and so survives the trip through hex
    // text exactly.
    for (const auto role : allCases<PelyxColorToken>)
        palette.set(role, PelyxRGBA::fromRgb(0x102030u * (static_cast<unsigned>(role) + 1), 128.0 / 255.0));
    const auto json = fnd::writeJson(palette.toJson()).value();
    std::optional<fnd::DecodingError> error;
    EXPECT_EQ(decodePalette(json, error), palette);
    EXPECT_FALSE(error);
}

TEST(PelyxPalette, RejectsKeysThatNameNoRoleExactly) {
    // Names must match in case and spelling. In the last case a key of 60 characters is quoted in
    // the message with only its first 48.
    const struct {
        std::string key;
        std::string quoted;
    } cases[] = {
        {"Primary", "Primary"},
        {"text_primary", "text_primary"},
        {"focusring", "focusring"},
        {std::string(60, 'k'), std::string(48, 'k')},
    };
    for (const auto& c : cases) {
        std::optional<fnd::DecodingError> error;
        // The unknown key follows a valid one, so a single bad name is enough to fail the palette.
        decodePalette(R"({"primary": "#000", ")" + c.key + R"(": "#fff"})", error);
        ASSERT_TRUE(error) << c.key;
        EXPECT_EQ(error->kind, fnd::DecodingError::Kind::dataCorrupted);
        // Unlike the message, the path carries the key at full length.
        EXPECT_EQ(fnd::codingPathText(error->codingPath), "light." + c.key);
        EXPECT_EQ(error->debugDescription, "Unknown colour token \"" + c.quoted + "\".");
    }
}

TEST(PelyxPalette, ABadColourFailsWithTheColoursErrorAtItsRole) {
    std::optional<fnd::DecodingError> error;
    // Two digits fit none of the accepted hex lengths; the palette passes on the colour's own
    // message and adds the role to the path.
    decodePalette(R"({"primary": "#12"})", error);
    ASSERT_TRUE(error);
    EXPECT_EQ(fnd::codingPathText(error->codingPath), "light.primary");
    EXPECT_EQ(error->debugDescription, "Invalid colour \"#12\": expected #RGB, #RRGGBB or #RRGGBBAA.");

    // A value that is not a string is a type mismatch, not a malformed colour.
    decodePalette(R"({"accent": true})", error);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, fnd::DecodingError::Kind::typeMismatch);

    // The palette itself must be an object, so an array fails before any role is read.
    decodePalette(R"(["#fff"])", error);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, fnd::DecodingError::Kind::typeMismatch);
}

TEST(PelyxPalette, SettingNoneRemovesTheRoleAndEqualityIgnoresHistory) {
    PelyxPalette palette{{PelyxColorToken::primary, PelyxRGBA::black}};
    const PelyxPalette untouched = palette;
    // Removing a role that was never set changes nothing.
    palette.set(PelyxColorToken::surface, std::nullopt);
    EXPECT_EQ(palette, untouched);

    // Setting and then removing a role must leave no trace in equality or in the hash.
    palette.set(PelyxColorToken::surface, PelyxRGBA::white);
    palette.set(PelyxColorToken::surface, std::nullopt);
    EXPECT_EQ(palette, untouched);
    EXPECT_EQ(std::hash<PelyxPalette>{}(palette), std::hash<PelyxPalette>{}(untouched));

    palette.set(PelyxColorToken::primary, std::nullopt);
    EXPECT_TRUE(palette.isEmpty());
    // Looking up a role that is not set gives an empty result.
    EXPECT_FALSE(palette[PelyxColorToken::primary]);
}

TEST(PelyxPalette, ListsDefinedRolesInRoleOrder) {
    PelyxPalette palette;
    // Set as focusRing, primary, surface but expected as primary, surface, focusRing, so insertion
    // order cannot pass for role order.
    palette.set(PelyxColorToken::focusRing, PelyxRGBA::black);
    palette.set(PelyxColorToken::primary, PelyxRGBA::black);
    palette.set(PelyxColorToken::surface, PelyxRGBA::black);
    EXPECT_EQ(palette.definedTokens(),
              (std::vector{PelyxColorToken::primary, PelyxColorToken::surface, PelyxColorToken::focusRing}));
}

TEST(PelyxPalette, ColoursDifferingOnlyInAlphaMakeDifferentPalettes) {
    const PelyxPalette opaque{{PelyxColorToken::accent, PelyxRGBA::fromRgb(0x336699)}};
    const PelyxPalette translucent{{PelyxColorToken::accent, PelyxRGBA::fromRgb(0x336699, 0.5)}};
    EXPECT_NE(opaque, translucent);
}

TEST(PelyxPalette, MergingLetsTheOtherPaletteWin) {
    const PelyxPalette base{{PelyxColorToken::primary, PelyxRGBA::black}, {PelyxColorToken::accent, PelyxRGBA::black}};
    const PelyxPalette brand{{PelyxColorToken::accent, PelyxRGBA::white}, {PelyxColorToken::warning, PelyxRGBA::white}};
    // Only accent is in both palettes and takes brand's white; primary comes from base alone and
    // warning from brand alone.
    const PelyxPalette merged = base.merging(brand);
    EXPECT_EQ(merged, (PelyxPalette{{PelyxColorToken::primary, PelyxRGBA::black},
                                    {PelyxColorToken::accent, PelyxRGBA::white},
                                    {PelyxColorToken::warning, PelyxRGBA::white}}));
}

}  // namespace
