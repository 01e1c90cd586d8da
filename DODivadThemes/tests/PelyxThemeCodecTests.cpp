/*
 * Tests reading and writing theme files through PelyxThemeCodec, with decode turning bytes into a
 * theme or an error and encode going the other way. A table of bad inputs fixes the exact sentence
 * a user sees for each refusal, and so also which fault is reported first when a file has several.
 * Further tests cover the size and depth limits at their edges, the upgrade of schema 0 files, and
 * the written layout. Round trips through both functions tie the two directions together.
 */
#include "DODivadThemes/PelyxThemeCodec.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Success yields a marker that no row in the table expects, so a bad file that is accepted by
// mistake fails with "(read)" in the message.
std::string descriptionOf(std::string_view bytes) {
    const auto result = PelyxThemeCodec::decode(bytes);
    return result.ok() ? "(read)" : result.error().description();
}

// {"a":{"a":...{}...}}: `count` objects, each but the last holding the next one.
std::string chainOfObjects(int count) {
    // The count must be at least 1, since count - 1 becomes an unsigned length below. For 3 the
    // loop writes two openers, then {} and two closers, giving {"a":{"a":{}}}.
    std::string text;
    for (int level = 1; level < count; ++level) text += R"({"a":)";
    text += "{}";
    text += std::string(static_cast<std::size_t>(count - 1), '}');
    return text;
}

// The name becomes the last part of the generated test name, so it must be unique in the table and
// hold only letters, digits or underscores. The bytes are a std::string because some rows are
// built at run time.
struct RefusalCase {
    const char* name;
    std::string bytes;
    std::string description;
};

class ThemeFileRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ThemeFileRefusal, GivesItsSentence) { EXPECT_EQ(descriptionOf(GetParam().bytes), GetParam().description); }

const std::string notJson = "The theme file cannot be read: it is not valid JSON.";

// The rows also fix an order of checks. Broken syntax wins over depth, so 5000 open brackets
// followed by "1," count as invalid JSON, and a valid deep array is reported as not an object
// rather than as too deep. A missing id is named before a missing name. For schemaVersion, true
// and 1e300 are both refused as not an integer. The last row shows that validation collects its
// findings: three faults give three sentences, joined by spaces in one message.
INSTANTIATE_TEST_SUITE_P(
    PelyxThemeCodec, ThemeFileRefusal,
    testing::Values(
        RefusalCase{"empty", "", notJson}, RefusalCase{"number", "42", notJson},
        RefusalCase{"text", "\"theme\"", notJson}, RefusalCase{"truncated", R"({"id": "a", "name": )", notJson},
        RefusalCase{"notUtf8", "{\"id\": \"a\xff\", \"name\": \"A\"}", notJson},
        RefusalCase{"trailingGarbage", R"({"id": "a", "name": "A"} x)", notJson},
        RefusalCase{"array", R"([{"id": "a", "name": "A"}])", "The theme file is not a JSON object."},
        RefusalCase{"sevenLevels", chainOfObjects(7), "The theme file nests more than 6 levels."},
        RefusalCase{"deepAndBroken", std::string(5000, '[') + "1,", notJson},
        RefusalCase{"deepObjectAndBroken", chainOfObjects(50) + ",", notJson},
        RefusalCase{"deepArray", std::string(5000, '[') + std::string(5000, ']'),
                    "The theme file is not a JSON object."},
        RefusalCase{"newerSchema", R"({"schemaVersion": 2, "id": "a", "name": "A"})",
                    "Schema version 2 is newer than this version of PelyxKit (1)."},
        RefusalCase{"negativeSchema", R"({"schemaVersion": -1, "id": "a", "name": "A"})",
                    "The theme file cannot be read: schemaVersion is negative."},
        RefusalCase{"textSchema", R"({"schemaVersion": "1", "id": "a", "name": "A"})",
                    "The theme file cannot be read: schemaVersion is not an integer."},
        RefusalCase{"fractionSchema", R"({"schemaVersion": 1.5, "id": "a", "name": "A"})",
                    "The theme file cannot be read: schemaVersion is not an integer."},
        RefusalCase{"booleanSchema", R"({"schemaVersion": true, "id": "a", "name": "A"})",
                    "The theme file cannot be read: schemaVersion is not an integer."},
        RefusalCase{"hugeSchema", R"({"schemaVersion": 1e300, "id": "a", "name": "A"})",
                    "The theme file cannot be read: schemaVersion is not an integer."},
        RefusalCase{"noName", R"({"id": "a"})", "The theme file cannot be read: missing field \"name\"."},
        RefusalCase{"noIdentifierNorName", R"({})", "The theme file cannot be read: missing field \"id\"."},
        RefusalCase{"nullName", R"({"id": "a", "name": null})",
                    "The theme file cannot be read: missing value at name."},
        RefusalCase{"numericIdentifier", R"({"id": 7, "name": "A"})",
                    "The theme file cannot be read: wrong type at id."},
        RefusalCase{"paletteNotAnObject", R"({"id": "a", "name": "A", "dark": "#000"})",
                    "The theme file cannot be read: wrong type at dark."},
        RefusalCase{"colourNotAString", R"({"id": "a", "name": "A", "light": {"surface": 1}})",
                    "The theme file cannot be read: wrong type at light.surface."},
        RefusalCase{"nullColour", R"({"id": "a", "name": "A", "light": {"surface": null}})",
                    "The theme file cannot be read: missing value at light.surface."},
        RefusalCase{"badColour", R"({"id": "a", "name": "A", "light": {"primary": "#12"}})",
                    "The theme file cannot be read: light.primary: Invalid colour \"#12\": expected #RGB, #RRGGBB or "
                    "#RRGGBBAA."},
        RefusalCase{"unknownRole", R"({"id": "a", "name": "A", "dark": {"brand": "#123"}})",
                    "The theme file cannot be read: dark.brand: Unknown colour token \"brand\"."},
        RefusalCase{"unknownDensity", R"({"id": "a", "name": "A", "density": "dense"})",
                    "The theme file cannot be read: density: Unknown value \"dense\"; expected compact, regular or "
                    "comfortable."},
        RefusalCase{"textDuration", R"({"id": "a", "name": "A", "motion": {"fast": "quick"}})",
                    "The theme file cannot be read: wrong type at motion.fast."},
        RefusalCase{"numericHaptics", R"({"id": "a", "name": "A", "hapticsEnabled": 1})",
                    "The theme file cannot be read: wrong type at hapticsEnabled."},
        RefusalCase{"upperCaseIdentifier", R"({"id": "Ocean", "name": "Ocean"})",
                    "The theme is invalid: The identifier must be 1 to 64 lower-case letters, digits or hyphens."},
        RefusalCase{"severalErrors", R"({"id": "-", "name": " ", "radii": {"small": -1}})",
                    "The theme is invalid: The identifier must be 1 to 64 lower-case letters, digits or hyphens. "
                    "The theme has no name. Corner radii must be between 0 and 64 points."}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// The unknown member "padding" takes up the room, as decode ignores members it does not know. The
// filler is the limit minus the two fixed parts, so the total comes to exactly 262144 bytes.
TEST(PelyxThemeCodec, AcceptsExactlyTheSizeLimit) {
    const std::string theme = R"({"id": "padded", "name": "Padded", "padding": ")";
    const std::string closing = R"("})";
    std::string atLimit =
        theme + std::string(PelyxThemeCodec::maximumBytes - theme.size() - closing.size(), 'x') + closing;
    ASSERT_EQ(atLimit.size(), 262144u);
    EXPECT_TRUE(PelyxThemeCodec::decode(atLimit).ok());

    // A trailing space is valid JSON, so the size alone can be the cause of this refusal. The
    // error carries the actual size first and the limit second.
    const std::string overLimit = atLimit + " ";
    const auto refused = PelyxThemeCodec::decode(overLimit);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), PelyxThemeError::tooLarge(262145, 262144));
    EXPECT_EQ(refused.error().description(), "The theme file is 262145 bytes; the limit is 262144.");
}

// A file may leave members out and need no indentation, so its theme can take more bytes
// written than the file did: refused by the size it would take once saved, said as such, never
// as the size of a file that is within the limit.
TEST(PelyxThemeCodec, AThemeLargerOnceSavedThanItsFileIsRefusedBySavedSize) {
    // The raw string ends inside the summary value, right after its first letter, so that the
    // combining marks added below attach to that letter.
    const std::string head = R"({"id": "heavy", "name": "Heavy", "summary": "a)";
    const std::string tail = R"("})";
    // Each mark takes two bytes in UTF-8. The loop stops with the file 100 or 101 bytes under the
    // limit, little enough that the members written on saving push it over.
    std::string marks;
    while (head.size() + marks.size() + tail.size() + 2 <= PelyxThemeCodec::maximumBytes - 100) marks += "\u0301";
    const std::string file = head + marks + tail;
    ASSERT_LE(file.size(), PelyxThemeCodec::maximumBytes);

    PelyxTheme theme("heavy", "Heavy");
    theme.summary = "a" + marks;
    // encode does not apply the limit itself, so it can be used to measure the saved size that
    // decode should report.
    const std::size_t saved = PelyxThemeCodec::encode(theme).value().size();
    ASSERT_GT(saved, PelyxThemeCodec::maximumBytes);

    const auto refused = PelyxThemeCodec::decode(file);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), PelyxThemeError::tooLargeOnceSaved(static_cast<std::int64_t>(saved), 262144));
    // Same numbers but a different kind of error: the two must not compare equal, or the check
    // above would also accept the wrong message.
    EXPECT_NE(refused.error(), PelyxThemeError::tooLarge(static_cast<std::int64_t>(saved), 262144));
    EXPECT_EQ(refused.error().description(),
              "The theme file would be " + std::to_string(saved) + " bytes once saved; the limit is 262144.");
}

TEST(PelyxThemeCodec, SixLevelsOfNestingPassTheDepthCheck) {
    // Unknown members still count towards the depth, and are then ignored.
    const std::string sixLevels = R"({"id": "deep", "name": "Deep", "extra": )" + chainOfObjects(5) + "}";
    EXPECT_TRUE(PelyxThemeCodec::decode(sixLevels).ok());
    const std::string sevenLevels = R"({"id": "deep", "name": "Deep", "extra": )" + chainOfObjects(6) + "}";
    EXPECT_EQ(PelyxThemeCodec::decode(sevenLevels).error(), PelyxThemeError::tooDeep(6));
}

// The file has no schemaVersion but does have the old members. Its single "colors" object fills
// both palettes, and cornerRadius 10 is spread over the four radii as 5, 10, 15 and 20, that is
// half, one, one and a half and two times the value. The result carries schema version 1.
TEST(PelyxThemeCodec, UpgradesSchemaZeroFiles) {
    const auto theme = PelyxThemeCodec::decode(
        R"({"id": "legacy", "name": "Legacy", "colors": {"primary": "#336699", "background": "#ffffff"}, "cornerRadius": 10})");
    ASSERT_TRUE(theme.ok()) << theme.error().description();
    const PelyxPalette colors{{PelyxColorToken::primary, PelyxRGBA::fromRgb(0x336699)},
                              {PelyxColorToken::background, PelyxRGBA::white}};
    EXPECT_EQ(theme->light, colors);
    EXPECT_EQ(theme->dark, colors);
    EXPECT_EQ(theme->radii, (PelyxRadii{5, 10, 15, 20}));
    EXPECT_EQ(theme->schemaVersion, 1);
}

// The old members only fill gaps. "dark" is present and stays white, while the missing "light" is
// taken from "colors". Since "radii" is present, cornerRadius is ignored, and the three radii it
// leaves out get the standard 14, 22 and 30 instead of values scaled from 10.
TEST(PelyxThemeCodec, SchemaZeroKeepsPalettesAndRadiiThatAreAlreadyThere) {
    const auto theme = PelyxThemeCodec::decode(R"({"schemaVersion": 0, "id": "legacy", "name": "Legacy",
        "colors": {"primary": "#000"}, "dark": {"primary": "#fff"}, "cornerRadius": 10, "radii": {"small": 1}})");
    ASSERT_TRUE(theme.ok()) << theme.error().description();
    EXPECT_EQ(theme->light, (PelyxPalette{{PelyxColorToken::primary, PelyxRGBA::black}}));
    EXPECT_EQ(theme->dark, (PelyxPalette{{PelyxColorToken::primary, PelyxRGBA::white}}));
    EXPECT_EQ(theme->radii, (PelyxRadii{1, 14, 22, 30}));

    // A cornerRadius of the wrong type is passed over without an error, and the radii stay
    // standard.
    const auto textRadius =
        PelyxThemeCodec::decode(R"({"id": "legacy", "name": "L", "colors": {}, "cornerRadius": "10"})");
    ASSERT_TRUE(textRadius.ok());
    EXPECT_EQ(textRadius->radii, PelyxRadii::standard);

    // The extra large radius is twice the old value, and 2e308 is beyond the largest double, about
    // 1.8e308. The overflow must surface as an error rather than as an infinite radius.
    const auto hugeRadius =
        PelyxThemeCodec::decode(R"({"id": "legacy", "name": "L", "colors": {}, "cornerRadius": 1e308})");
    EXPECT_EQ(hugeRadius.error(), PelyxThemeError::malformed("unexpected structure."));
}

// With the version stated as 1, "colors" and cornerRadius are just unknown members. Upgrading them
// here would change how current files look.
TEST(PelyxThemeCodec, SchemaOneFilesIgnoreTheOldMembers) {
    const auto theme = PelyxThemeCodec::decode(
        R"({"schemaVersion": 1, "id": "modern", "name": "Modern", "colors": {"primary": "#336699"}, "cornerRadius": 10})");
    ASSERT_TRUE(theme.ok());
    EXPECT_TRUE(theme->light.isEmpty());
    EXPECT_TRUE(theme->dark.isEmpty());
    EXPECT_EQ(theme->radii, PelyxRadii::standard);
}

// #777777 on white has a contrast of about 4.48 to 1, just short of the 4.5 that WCAG asks of
// normal text. Such a theme must still load.
TEST(PelyxThemeCodec, ContrastWarningsDoNotStopReading) {
    const auto theme = PelyxThemeCodec::decode(
        R"({"id": "faint", "name": "Faint", "light": {"textPrimary": "#777777", "background": "#ffffff"}})");
    EXPECT_TRUE(theme.ok());
}

TEST(PelyxThemeCodec, WritesPrettySortedCompleteJsonThatReadsBackEqual) {
    for (const auto* list : {&PelyxTheme::builtIn(), &PelyxTheme::examples()}) {
        for (const auto& theme : *list) {
            const auto bytes = PelyxThemeCodec::encode(theme);
            // Asserted rather than expected, because the next step dereferences the result.
            ASSERT_TRUE(bytes.ok());
            const auto read = PelyxThemeCodec::decode(*bytes);
            ASSERT_TRUE(read.ok()) << theme.id.rawValue << ": " << read.error().description();
            // Compares the whole theme, so a member that encode leaves out or decode drops is
            // caught as soon as a shipped theme uses a value other than its default.
            EXPECT_EQ(*read, theme) << theme.id.rawValue;
        }
    }
    const std::string ocean = PelyxThemeCodec::encode(PelyxTheme::ocean()).value();
    // rfind with position 0 can only match at the very start, so this is a prefix test. It fixes
    // two-space indentation, a space on both sides of the colon, and sorted keys: "appearance"
    // before "dark", and "accent" first within the palette.
    EXPECT_EQ(ocean.rfind("{\n  \"appearance\" : \"system\",\n  \"dark\" : {\n    \"accent\" : \"#7DD3FC\",", 0), 0u);
    EXPECT_NE(ocean.find("\"tint\" : \"accent\""), std::string::npos);
}

// JSON allows a slash to be written as \/ too, and both forms read back alike, so only a look at
// the bytes can tell them apart.
TEST(PelyxThemeCodec, WritesSlashesUnescaped) {
    PelyxTheme theme("slashes", "A/B", "either/or");
    EXPECT_NE(PelyxThemeCodec::encode(theme)->find("\"name\" : \"A/B\""), std::string::npos);
}

TEST(PelyxThemeCodec, RefusesToWriteNumbersThatAreNotFinite) {
    PelyxTheme theme("broken", "Broken");
    // JSON has no notation for NaN or infinity, so encode must return an error instead of writing
    // something that decode would refuse.
    theme.spacing.md = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(PelyxThemeCodec::encode(theme).error(), PelyxThemeError::malformed("the theme could not be encoded."));
    EXPECT_EQ(PelyxThemeCodec::encode(theme).error().description(),
              "The theme file cannot be read: the theme could not be encoded.");
}

}  // namespace
