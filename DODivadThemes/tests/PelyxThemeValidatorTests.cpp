/*
 * Checks which issues PelyxThemeValidator::validate reports for a theme, in what order and with
 * what wording. Most tests start from cleanTheme, change the part under test and compare the
 * issues, often reduced to their codes by codesOf. The order is part of what is checked: schema
 * before identifier, spacing before radii before durations, and the light palette before the dark
 * one. Warnings about contrast, translucency or spacing order leave isValid true.
 */
#include "DODivadThemes/PelyxThemeValidator.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

using Code = PelyxThemeIssue::Code;
using Severity = PelyxThemeIssue::Severity;

// A theme with only an identifier and a name has empty palettes and standard scales, so it yields
// no issues and whatever a test finds comes from its own change.
PelyxTheme cleanTheme() { return PelyxTheme("clean", "Clean"); }

// Keeps the order of validate() and any repeats, so comparing the result also checks the sequence
// and the number of issues.
std::vector<Code> codesOf(const PelyxTheme& theme) {
    std::vector<Code> codes;
    for (const auto& issue : PelyxThemeValidator::validate(theme)) codes.push_back(issue.code);
    return codes;
}

TEST(PelyxThemeValidator, EveryShippedThemeIsValid) {
    for (const auto* list : {&PelyxTheme::builtIn(), &PelyxTheme::examples()}) {
        for (const auto& theme : *list) {
            // isValid tolerates warnings, so a shipped theme may still have some.
            EXPECT_TRUE(PelyxThemeValidator::isValid(theme)) << theme.id.rawValue;
            EXPECT_TRUE(theme.id.isValid()) << theme.id.rawValue;
        }
    }
}

TEST(PelyxThemeValidator, ReportsTheSchemaFirst) {
    PelyxTheme theme = cleanTheme();
    theme.schemaVersion = 0;
    // The text breaks the identifier rule twice, with capitals and a space, yet gives one issue.
    // Assigning it is allowed; only validation objects.
    theme.id = "Not Valid";
    const auto issues = PelyxThemeValidator::validate(theme);
    // Stops the test here on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0], (PelyxThemeIssue{Severity::error, Code::unsupportedSchema,
                                          "Schema version 0 is not supported (current: 1)."}));
    EXPECT_EQ(issues[1].code, Code::invalidIdentifier);
    EXPECT_EQ(issues[1].description(), "error: The identifier must be 1 to 64 lower-case letters, digits or hyphens.");
}

TEST(PelyxThemeValidator, ChecksTheNameAndSummaryInCharacters) {
    // The limits are inclusive: 80 characters for a name and 500 for a summary. A name of spaces,
    // line breaks and tabs counts as empty, but a leading space still counts towards the length,
    // so a space plus 80 letters is 81 and too long.
    const struct {
        std::string name;
        std::string summary;
        std::vector<Code> codes;
    } cases[] = {
        {"", "", {Code::emptyName}},
        {"   \n\t", "", {Code::emptyName}},
        {std::string(80, 'n'), std::string(500, 's'), {}},
        {std::string(81, 'n'), "", {Code::nameTooLong}},
        {"Name", std::string(501, 's'), {Code::summaryTooLong}},
        // 80 accented letters are 160 bytes but 80 characters.
        {[] {
             std::string text;
             for (int i = 0; i < 80; ++i) text += "\u00e9";
             return text;
         }(),
         "",
         {}},
        {" " + std::string(80, 'n'), "", {Code::nameTooLong}},
    };
    for (const auto& c : cases) {
        PelyxTheme theme = cleanTheme();
        theme.name = c.name;
        theme.summary = c.summary;
        // Prints the lengths in bytes, since the texts themselves may run to hundreds of
        // characters.
        EXPECT_EQ(codesOf(theme), c.codes) << c.name.size() << " " << c.summary.size();
    }
    PelyxTheme longName = cleanTheme();
    longName.name = std::string(81, 'n');
    EXPECT_EQ(PelyxThemeValidator::validate(longName)[0].message, "The name exceeds 80 characters.");
}

TEST(PelyxThemeValidator, ChecksRangesOfSpacingRadiiAndDurations) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Each group gives at most one issue, however many of its values are wrong. The largest
    // accepted values are inclusive: spacing 128, radius 64 and duration 2 pass, while 64.5 and
    // 2.01 fail. A scale that is out of range is not also reported as unordered: 300 before 12
    // gives only spacingOutOfRange. Equal neighbours such as 8, 8 still count as ascending, and
    // -0.0 passes because it equals zero. NaN makes every ordered comparison false, so a check
    // that only asked for "below 0 or above the limit" would let it through.
    const struct {
        const char* name;
        PelyxSpacing spacing;
        PelyxRadii radii;
        PelyxMotion motion;
        std::vector<Code> codes;
    } cases[] = {
        {"standard", PelyxSpacing::standard, PelyxRadii::standard, PelyxMotion::standardMotion, {}},
        {"spacingTooLarge",
         {4, 8, 12, 16, 24, 32, 200},
         PelyxRadii::standard,
         PelyxMotion::standardMotion,
         {Code::spacingOutOfRange}},
        {"spacingTooLargeAndUnordered",
         {4, 300, 12, 16, 24, 32, 48},
         PelyxRadii::standard,
         PelyxMotion::standardMotion,
         {Code::spacingOutOfRange}},
        {"spacingNaN",
         {nan, 8, 12, 16, 24, 32, 48},
         PelyxRadii::standard,
         PelyxMotion::standardMotion,
         {Code::spacingOutOfRange}},
        {"spacingNegative",
         {-1, 8, 12, 16, 24, 32, 48},
         PelyxRadii::standard,
         PelyxMotion::standardMotion,
         {Code::spacingOutOfRange}},
        {"spacingBounds", {-0.0, 8, 12, 16, 24, 32, 128}, PelyxRadii::standard, PelyxMotion::standardMotion, {}},
        {"spacingEqualNeighbours", {4, 8, 8, 16, 24, 32, 48}, PelyxRadii::standard, PelyxMotion::standardMotion, {}},
        {"spacingUnordered",
         {4, 8, 6, 16, 24, 32, 48},
         PelyxRadii::standard,
         PelyxMotion::standardMotion,
         {Code::spacingNotAscending}},
        {"spacingTwiceUnordered",
         {8, 4, 12, 10, 24, 32, 48},
         PelyxRadii::standard,
         PelyxMotion::standardMotion,
         {Code::spacingNotAscending}},
        {"radiusBounds", PelyxSpacing::standard, {0, 0, 64, 64}, PelyxMotion::standardMotion, {}},
        {"radiusTooLarge",
         PelyxSpacing::standard,
         {0, 0, 64, 64.5},
         PelyxMotion::standardMotion,
         {Code::radiusOutOfRange}},
        {"radiusInfinite",
         PelyxSpacing::standard,
         {infinity, 1, 2, 3},
         PelyxMotion::standardMotion,
         {Code::radiusOutOfRange}},
        {"durationBound", PelyxSpacing::standard, PelyxRadii::standard, {PelyxMotionStyle::smooth, 0, 1, 2}, {}},
        {"durationTooLong",
         PelyxSpacing::standard,
         PelyxRadii::standard,
         {PelyxMotionStyle::smooth, 0.1, 0.2, 2.01},
         {Code::durationOutOfRange}},
        {"durationNegative",
         PelyxSpacing::standard,
         PelyxRadii::standard,
         {PelyxMotionStyle::smooth, -0.1, -0.2, 0.3},
         {Code::durationOutOfRange}},
        {"everything",
         {4, 8, 12, 16, 24, 32, 200},
         {-1, 1, 1, 1},
         {PelyxMotionStyle::smooth, 3, 3, 3},
         {Code::spacingOutOfRange, Code::radiusOutOfRange, Code::durationOutOfRange}},
    };
    for (const auto& c : cases) {
        PelyxTheme theme = cleanTheme();
        theme.spacing = c.spacing;
        theme.radii = c.radii;
        theme.motion = c.motion;
        EXPECT_EQ(codesOf(theme), c.codes) << c.name;
    }
}

TEST(PelyxThemeValidator, AnUnorderedSpacingScaleIsOnlyAWarning) {
    PelyxTheme theme = cleanTheme();
    // The third step, 6, is smaller than the second, 8, while all values stay in range, so the
    // order is the only thing to report.
    theme.spacing = {4, 8, 6, 16, 24, 32, 48};
    EXPECT_EQ(PelyxThemeValidator::validate(theme),
              (std::vector{PelyxThemeIssue{Severity::warning, Code::spacingNotAscending,
                                           "The spacing scale is not ascending."}}));
    EXPECT_TRUE(PelyxThemeValidator::isValid(theme));
}

TEST(PelyxThemeValidator, WarnsAboutTextJustBelowTheContrastThreshold) {
    PelyxTheme theme = cleanTheme();
    // Grey 0x777777 on white has a luminance of about 0.184, and 1.05 / 0.234 gives 4.48, just
    // under the 4.5 that text needs.
    theme.light = {{PelyxColorToken::textPrimary, PelyxRGBA::fromRgb(0x777777)},
                   {PelyxColorToken::background, PelyxRGBA::white}};
    const auto issues = PelyxThemeValidator::validate(theme);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0], (PelyxThemeIssue{Severity::warning, Code::lowTextContrast,
                                          "light: textPrimary on background has a contrast of 4.48:1, below 4.50:1."}));

    // One step darker gives about 4.54 and the warning goes away. set() replaces the colour
    // already stored for the role.
    theme.light.set(PelyxColorToken::textPrimary, PelyxRGBA::fromRgb(0x767676));
    EXPECT_TRUE(PelyxThemeValidator::validate(theme).empty());
}

TEST(PelyxThemeValidator, ChecksTranslucentTextFirstThenEachSurfaceAfterCompositing) {
    PelyxTheme theme = cleanTheme();
    // Half white over 0x808080 blends to about 0.75 per channel, with a luminance near 0.524
    // against 0.216 for the background. (0.524 + 0.05) / (0.216 + 0.05) gives the 2.16 expected
    // below. Comparing plain white with the background instead would give a higher ratio.
    theme.dark = {{PelyxColorToken::textSecondary, PelyxRGBA::white.withAlpha(0.5)},
                  {PelyxColorToken::background, PelyxRGBA::fromRgb(0x808080)},
                  {PelyxColorToken::surface, PelyxRGBA::black}};
    const auto issues = PelyxThemeValidator::validate(theme);
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].message, "dark: textSecondary is translucent; its contrast depends on what is behind it.");
    EXPECT_EQ(issues[0].code, Code::translucentText);
    EXPECT_EQ(issues[1].message, "dark: textSecondary on background has a contrast of 2.16:1, below 4.50:1.");
    // Composited over black, half white reaches 5.28:1: no warning for the surface.
    EXPECT_TRUE(PelyxThemeValidator::isValid(theme));
}

TEST(PelyxThemeValidator, SkipsRolesThePaletteLacks) {
    PelyxTheme theme = cleanTheme();
    theme.light = {{PelyxColorToken::textPrimary, PelyxRGBA::white.withAlpha(0.2)},
                   {PelyxColorToken::primary, PelyxRGBA::white}};
    // No background and no surface: only the translucency can be judged.
    EXPECT_EQ(codesOf(theme), std::vector{Code::translucentText});
    // The system theme must give no issue at all, not even a warning, which is stricter than the
    // isValid check on the shipped themes.
    EXPECT_TRUE(PelyxThemeValidator::validate(PelyxTheme::system()).empty());
}

TEST(PelyxThemeValidator, ChecksStatusColoursOnTheBackgroundInRoleOrderLightBeforeDark) {
    PelyxTheme theme = cleanTheme();
    // On white this gives 1.05 / 0.905, about 1.16:1, far below the 3:1 asked of these roles. Text
    // needs 4.5:1.
    const auto pale = PelyxRGBA::fromRgb(0xEEEEEE);
    // The dark palette is filled first, and warning is listed before primary in the light one. The
    // expected messages come in another order, so neither assignment nor listing order decides it.
    theme.dark = {{PelyxColorToken::background, PelyxRGBA::white}, {PelyxColorToken::focusRing, pale}};
    theme.light = {{PelyxColorToken::background, PelyxRGBA::white},
                   {PelyxColorToken::warning, pale},
                   {PelyxColorToken::primary, pale},
                   {PelyxColorToken::secondary, pale},  // not a status role
                   {PelyxColorToken::success, PelyxRGBA::black}};
    // Messages are compared instead of codes because they name the palette and the role, which is
    // what the order is about.
    std::vector<std::string> messages;
    for (const auto& issue : PelyxThemeValidator::validate(theme)) messages.push_back(issue.message);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "light: primary on background has a contrast of 1.16:1, below 3.00:1.",
                            "light: warning on background has a contrast of 1.16:1, below 3.00:1.",
                            "dark: focusRing on background has a contrast of 1.16:1, below 3.00:1.",
                        }));
}

}  // namespace
