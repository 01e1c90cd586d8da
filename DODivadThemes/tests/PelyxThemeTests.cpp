/*
 * Checks how a theme is read from JSON, written back, copied, compared and hashed, and which
 * identifiers count as valid. The decoding tests go through decodeTheme, which parses the text,
 * lets PelyxTheme::fromJson read from the decoder's root and returns either the theme or the
 * decoder's error. Reading and judging are separate steps: an identifier that breaks the rule
 * still decodes, and isValid() on the identifier rejects it.
 */
#include "DODivadThemes/PelyxTheme.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/Json.h"

namespace {

fnd::Result<PelyxTheme, fnd::DecodingError> decodeTheme(const std::string& json) {
    const auto document = fnd::parseJson(json).value();
    fnd::JsonDecoder decoder(document);
    PelyxTheme theme = PelyxTheme::fromJson(decoder.root());
    // fromJson returns a theme even when a member could not be read, and the decoder keeps the
    // error. The theme counts only after this check.
    if (decoder.failed()) return *decoder.error();
    return theme;
}

TEST(PelyxTheme, AnIdentifierAndANameAreAWholeTheme) {
    const auto theme = decodeTheme(R"({"id": "minimal", "name": "Minimal"})");
    ASSERT_TRUE(theme.ok());
    const PelyxTheme expected("minimal", "Minimal", "", PelyxAppearance::system, PelyxPalette(), PelyxPalette(),
                              PelyxTypography::standard, PelyxSpacing::standard, PelyxRadii::standard,
                              PelyxMotion::standardMotion, PelyxDensity::regular, PelyxMaterialTokens::standard, true);
    EXPECT_EQ(*theme, expected);
    EXPECT_EQ(*theme, PelyxTheme("minimal", "Minimal"));
    // The constructor calls above pass no schema version, so its default is checked separately.
    EXPECT_EQ(theme->schemaVersion, 1);
}

TEST(PelyxTheme, ReadsPresentMembersAndIgnoresUnknownOnes) {
    // A null summary reads as the empty default, while a null name is an error. glass and
    // typography give one member each, so nested objects may be partial too.
    const auto theme = decodeTheme(R"({"schemaVersion": 1, "id": "Upper_Case", "name": "N", "summary": null,
        "appearance": "dark", "density": "compact", "hapticsEnabled": false, "glass": {"tint": "accent"},
        "typography": {"design": "serif"}, "future": [1, 2, 3]})");
    ASSERT_TRUE(theme.ok());
    EXPECT_EQ(theme->id, PelyxThemeID("Upper_Case"));  // stored unchanged: only validation judges it
    EXPECT_EQ(theme->summary, "");
    EXPECT_EQ(theme->appearance, PelyxAppearance::dark);
    EXPECT_EQ(theme->density, PelyxDensity::compact);
    EXPECT_FALSE(theme->hapticsEnabled);
    EXPECT_EQ(theme->glass.tint, PelyxColorToken::accent);
    EXPECT_EQ(theme->typography.design, PelyxFontDesign::serif);
}

TEST(PelyxTheme, RequiresTheIdentifierAndTheName) {
    // A missing key, a null and a wrong JSON type give three different kinds. A string that names
    // no known case, such as "dense", is dataCorrupted and is not replaced by the default.
    const struct {
        const char* json;
        fnd::DecodingError::Kind kind;
    } cases[] = {
        {R"({"id": "a"})", fnd::DecodingError::Kind::keyNotFound},
        {R"({"name": "A"})", fnd::DecodingError::Kind::keyNotFound},
        {R"({"id": "a", "name": null})", fnd::DecodingError::Kind::valueNotFound},
        {R"({"id": "a", "name": "A", "density": "dense"})", fnd::DecodingError::Kind::dataCorrupted},
        {R"({"id": "a", "name": "A", "appearance": "auto"})", fnd::DecodingError::Kind::dataCorrupted},
        {R"({"id": "a", "name": "A", "schemaVersion": "1"})", fnd::DecodingError::Kind::typeMismatch},
    };
    for (const auto& c : cases) {
        const auto theme = decodeTheme(c.json);
        ASSERT_FALSE(theme.ok()) << c.json;
        EXPECT_EQ(theme.error().kind, c.kind) << c.json;
    }
}

TEST(PelyxTheme, WritesEveryMemberEvenWhenTheFileReliedOnDefaults) {
    const auto theme = decodeTheme(R"({"id": "sparse", "name": "Sparse"})");
    ASSERT_TRUE(theme.ok());
    const auto json = theme->toJson();
    std::vector<std::string> keys;
    for (const auto& member : *json.asObject()) keys.push_back(member.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"appearance", "dark", "density", "glass", "hapticsEnabled", "id", "light",
                                              "motion", "name", "radii", "schemaVersion", "spacing", "summary",
                                              "typography"}));
    // Members come out in alphabetical order, not by size, so lg is first and xxs last. Whole
    // numbers have no decimal point.
    EXPECT_EQ(fnd::writeJson(*json.find("spacing")).value(),
              R"({"lg":24,"md":16,"sm":12,"xl":32,"xs":8,"xxl":48,"xxs":4})");
    // An empty palette is written as an empty object, not left out.
    EXPECT_EQ(*json.find("light"), fnd::JsonValue(fnd::JsonObject{}));
}

TEST(PelyxTheme, IdentifierRule) {
    // 64 characters pass and 65 fail. Hyphens may repeat inside the text but not stand at either
    // end, and an accented letter fails even in lower case.
    const struct {
        std::string text;
        bool isValid;
    } cases[] = {
        {"crystal", true},
        {"brand-2024-night", true},
        {"double--hyphen", true},
        {std::string(64, 'a'), true},
        {"7", true},
        {"", false},
        {"-leading", false},
        {"trailing-", false},
        {"Upper", false},
        {"under_score", false},
        {"with space", false},
        {"dot.ted", false},
        {"caf\u00e9", false},
        {std::string(65, 'a'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(PelyxThemeID(c.text).isValid(), c.isValid) << c.text;
}

TEST(PelyxTheme, CopyReplacesOnlyIdentifierAndName) {
    PelyxTheme original = PelyxTheme::aurora();
    // A value other than the default 1 shows that copy() carries the version over. Copying back
    // under the old identifier and name must then restore equality.
    original.schemaVersion = 0;
    const PelyxTheme copy = original.copy("aurora-copy", "Aurora Copy");
    EXPECT_EQ(copy.id, PelyxThemeID("aurora-copy"));
    EXPECT_EQ(copy.name, "Aurora Copy");
    EXPECT_EQ(copy.copy(original.id, original.name), original);
}

TEST(PelyxTheme, ChoosesThePaletteForTheAppearance) {
    const auto& ocean = PelyxTheme::ocean();
    // Comparing addresses proves that palette() refers to the theme's own member and not to a
    // copy.
    EXPECT_EQ(&ocean.palette(true), &ocean.dark);
    EXPECT_EQ(&ocean.palette(false), &ocean.light);
}

TEST(PelyxTheme, EqualThemesHashAlike) {
    PelyxTheme a = PelyxTheme::neon();
    PelyxTheme b = PelyxTheme::neon();
    EXPECT_EQ(std::hash<PelyxTheme>{}(a), std::hash<PelyxTheme>{}(b));
    b.hapticsEnabled = false;
    // Unequal themes are compared directly, because different values may share a hash.
    EXPECT_NE(a, b);
}

}  // namespace
