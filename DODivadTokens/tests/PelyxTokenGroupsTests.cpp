// The token groups of a theme: defaults, lenient JSON reading, complete writing and scaling.

#include <gtest/gtest.h>

#include "DODivadTokens/PelyxMaterialTokens.h"
#include "DODivadTokens/PelyxMotion.h"
#include "DODivadTokens/PelyxRadii.h"
#include "DODivadTokens/PelyxSpacing.h"
#include "DODivadTokens/PelyxTypography.h"
#include "Platform/Foundation/Json.h"

namespace {

// Reads one group from JSON text; the first decoding failure, if any, lands in `error`.
template <class Group>
Group decode(const std::string& json, std::optional<fnd::DecodingError>* error = nullptr) {
    // Malformed JSON is not an expected input here, as the parse result is unwrapped unchecked.
    const auto document = fnd::parseJson(json).value();
    fnd::JsonDecoder decoder(document);
    Group group = Group::fromJson(decoder.root());
    // Without an error slot, a decoding failure fails the calling test; tests that expect one must
    // pass the slot.
    if (error)
        *error = decoder.error();
    else
        EXPECT_FALSE(decoder.failed()) << json << ": " << decoder.error()->description();
    return group;
}

template <class Group>
std::string encode(const Group& group) {
    return fnd::writeJson(group.toJson()).value();
}

TEST(PelyxTokenGroups, EmptyObjectsReadAsTheStandardValues) {
    EXPECT_EQ(decode<PelyxSpacing>("{}"), PelyxSpacing::standard);
    EXPECT_EQ(decode<PelyxRadii>("{}"), PelyxRadii::standard);
    EXPECT_EQ(decode<PelyxMotion>("{}"), PelyxMotion::standardMotion);
    EXPECT_EQ(decode<PelyxTypography>("{}"), PelyxTypography::standard);
    EXPECT_EQ(decode<PelyxMaterialTokens>("{}"), PelyxMaterialTokens::standard);
}

TEST(PelyxTokenGroups, StandardValuesAreTheDocumentedOnes) {
    EXPECT_EQ(PelyxSpacing::standard.values(), (std::array<double, 7>{4, 8, 12, 16, 24, 32, 48}));
    EXPECT_EQ(PelyxRadii::standard.values(), (std::array<double, 4>{8, 14, 22, 30}));
    // Keys are expected in alphabetical order, not declaration order, in this and the other
    // written texts.
    EXPECT_EQ(encode(PelyxMotion::standardMotion), R"({"fast":0.15,"slow":0.4,"standard":0.25,"style":"smooth"})");
    EXPECT_EQ(encode(PelyxTypography::standard),
              R"({"bodyWeight":"regular","design":"default","headingWeight":"semibold"})");
    EXPECT_EQ(encode(PelyxMaterialTokens::standard), R"({"variant":"regular"})");
}

TEST(PelyxTokenGroups, MissingAndNullMembersKeepTheirDefaults) {
    // Only md changes, from 16 to 20. A null lg keeps 24, and an unknown key is ignored whatever
    // it holds.
    EXPECT_EQ(decode<PelyxSpacing>(R"({"md": 20, "lg": null, "unknown": "ignored"})").values(),
              (std::array<double, 7>{4, 8, 12, 20, 24, 32, 48}));
    // The absent fast keeps 0.15, and slow accepts an integer literal for its double.
    const auto motion = decode<PelyxMotion>(R"({"style": "bouncy", "slow": 1})");
    EXPECT_EQ(motion.style, PelyxMotionStyle::bouncy);
    EXPECT_EQ(motion.duration(PelyxMotionSpeed::fast), 0.15);
    EXPECT_EQ(motion.duration(PelyxMotionSpeed::slow), 1);
    // headingWeight is absent and so stays semibold.
    EXPECT_EQ(decode<PelyxTypography>(R"({"design": "default", "bodyWeight": "medium"})"),
              (PelyxTypography{PelyxFontDesign::default_, PelyxFontWeight::semibold, PelyxFontWeight::medium}));
}

TEST(PelyxTokenGroups, PresentMembersMustHoldValidValues) {
    // A string that names no style is corrupted data, and matching is case-sensitive, so "Smooth"
    // fails too. A value of the wrong JSON type is a type mismatch. Nesting each group under
    // "motion" shows that the error path starts at the root and ends at the offending member.
    const struct {
        const char* json;
        fnd::DecodingError::Kind kind;
        const char* path;
    } cases[] = {
        {R"({"motion": {"style": "springy"}})", fnd::DecodingError::Kind::dataCorrupted, "motion.style"},
        {R"({"motion": {"fast": "0.1"}})", fnd::DecodingError::Kind::typeMismatch, "motion.fast"},
        {R"({"motion": {"style": 1}})", fnd::DecodingError::Kind::typeMismatch, "motion.style"},
        {R"({"motion": []})", fnd::DecodingError::Kind::typeMismatch, "motion"},
        {R"({"motion": {"style": "Smooth"}})", fnd::DecodingError::Kind::dataCorrupted, "motion.style"},
    };
    for (const auto& c : cases) {
        const auto document = fnd::parseJson(c.json).value();
        fnd::JsonDecoder decoder(document);
        PelyxMotion::fromJson(decoder.root().member("motion"));
        // Has to end the test when nothing failed, since error() is dereferenced next.
        ASSERT_TRUE(decoder.failed()) << c.json;
        EXPECT_EQ(decoder.error()->kind, c.kind) << c.json;
        EXPECT_EQ(fnd::codingPathText(decoder.error()->codingPath), c.path) << c.json;
    }
    // One slot serves all three reads below: decode assigns it on every call, even when there is
    // no error, so each check sees only the read just before it.
    std::optional<fnd::DecodingError> error;
    decode<PelyxMotion>(R"({"style": "springy"})", &error);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->debugDescription, "Unknown value \"springy\"; expected smooth, snappy or bouncy.");
    decode<PelyxRadii>(R"({"large": true})", &error);
    EXPECT_TRUE(error);
    decode<PelyxMaterialTokens>(R"({"tint": "brand"})", &error);
    EXPECT_TRUE(error);
}

TEST(PelyxTokenGroups, MaterialWritesItsTintOnlyWhenSet) {
    // With no tint set, only the variant is written, as the standard tokens show.
    const PelyxMaterialTokens tinted{PelyxVariant::clear, PelyxColorToken::focusRing};
    EXPECT_EQ(encode(tinted), R"({"tint":"focusRing","variant":"clear"})");
    EXPECT_EQ(decode<PelyxMaterialTokens>(encode(tinted)), tinted);
}

TEST(PelyxTokenGroups, WritingWritesEveryMemberAndReadsBackEqual) {
    // The seven values differ, so two swapped fields would show in the text, and 2.5 checks that
    // fractions are not rounded on writing.
    const PelyxSpacing spacing{1, 2.5, 3, 4, 5, 6, 7};
    EXPECT_EQ(encode(spacing), R"({"lg":5,"md":4,"sm":3,"xl":6,"xs":2.5,"xxl":7,"xxs":1})");
    EXPECT_EQ(decode<PelyxSpacing>(encode(spacing)), spacing);
    // Equality on doubles is exact, so values like 1e-3 must be written with enough digits to read
    // back unchanged.
    const PelyxRadii radii{0, 0.125, 64, 1e-3};
    EXPECT_EQ(decode<PelyxRadii>(encode(radii)), radii);
    const PelyxMotion motion{PelyxMotionStyle::snappy, 0.1, 0.3333333, 2};
    EXPECT_EQ(decode<PelyxMotion>(encode(motion)), motion);
}

TEST(PelyxSpacing, ScalesByDensityRoundingHalvesAwayFromZero) {
    // The products are 3.2, 6.4, 9.6, 12.8, 19.2, 25.6 and 38.4 before rounding, so steps are
    // rounded one by one and their ratios shift slightly.
    EXPECT_EQ(PelyxSpacing::standard.scaled(0.8).values(), (std::array<double, 7>{3, 6, 10, 13, 19, 26, 38}));
    EXPECT_EQ(PelyxSpacing::standard.scaled(1.2).values(), (std::array<double, 7>{5, 10, 14, 19, 29, 38, 58}));
    EXPECT_EQ(PelyxSpacing::standard.scaled(1.0), PelyxSpacing::standard);
    // A factor of 1 leaves only the rounding to test. Rounding halves to even would give 2 and 0
    // for 2.5 and 0.5, where 3 and 1 are expected.
    const PelyxSpacing halves{2.5, -2.5, 0.5, -0.5, 1.49, 0, 0};
    EXPECT_EQ(halves.scaled(1).values(), (std::array<double, 7>{3, -3, 1, -1, 1, 0, 0}));
}

TEST(PelyxSpacing, ReadsEachStepFromItsField) {
    const PelyxSpacing spacing{1, 2, 3, 4, 5, 6, 7};
    // Step xxs is 0 and must read 1, up to xxl, which is 6 and must read 7; a field table out of
    // step with the enum would fail here.
    for (const auto step : allCases<PelyxSpacingStep>)
        EXPECT_EQ(spacing.value(step), static_cast<double>(step) + 1) << rawValue(step);
}

}  // namespace
