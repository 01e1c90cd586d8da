/*
 * Colour values are tested from text to measurement: hex parsing and writing, clamping, byte
 * rounding, luminance, contrast, compositing, mixing and JSON. Accepted hex texts run as a
 * parameterised suite, while rejected ones share a loop that also checks the exact error message.
 * Where results are exact the tests compare with equality, and the luminance and contrast figures
 * mostly use tolerances.
 */
#include "DODivadTokens/PelyxRGBA.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Platform/Foundation/Json.h"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// One accepted text with the canonical text it is written back as, its 24-bit colour and its alpha
// as a byte.
struct HexCase {
    const char* input;
    const char* hexString;
    std::uint32_t rgb;
    int alphaByte;
};

class HexReading : public testing::TestWithParam<HexCase> {};

TEST_P(HexReading, ReadsAndWritesBack) {
    const auto& c = GetParam();
    const auto color = PelyxRGBA::fromHex(c.input);
    // Must stop the test on failure, because the lines below dereference the result.
    ASSERT_TRUE(color.ok()) << c.input;
    EXPECT_EQ(color->hexString(), c.hexString);
    EXPECT_EQ(color->rgb(), c.rgb);
    EXPECT_EQ(PelyxRGBA::componentByte(color->alpha()), c.alphaByte);
}

// Three-digit forms double each digit, so "abc" becomes AABBCC. The leading # is optional, and
// surrounding white space is trimmed, including the no-break space and the line separator. An
// alpha of FF is left out when writing, while 80 (128) and 00 are kept.
INSTANTIATE_TEST_SUITE_P(
    PelyxRGBA, HexReading,
    testing::Values(HexCase{"#abc", "#AABBCC", 0xAABBCC, 255}, HexCase{"abc", "#AABBCC", 0xAABBCC, 255},
                    HexCase{"  #ABC\n", "#AABBCC", 0xAABBCC, 255},
                    HexCase{"\u00a0#aabbcc\u2028", "#AABBCC", 0xAABBCC, 255},
                    HexCase{"#11223380", "#11223380", 0x112233, 128}, HexCase{"#112233FF", "#112233", 0x112233, 255},
                    HexCase{"#00000000", "#00000000", 0x000000, 0}, HexCase{"fFfFfF", "#FFFFFF", 0xFFFFFF, 255}));

TEST(PelyxRGBA, RejectsEveryMalformedHexTextQuotingTheUntrimmedInput) {
    // Covers wrong digit counts (4, 5 and 7), missing digits, a doubled #, inner spaces, digits
    // outside ASCII, and the signs and 0x prefixes that a general number parser might accept.
    for (const char* input :
         {"#abcd", "#abcde", "#abcdef1", "", "#", "##abc", "ggg", "#ggg", "+abc", "0xabc", "0xaabbcc",
          "\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93", "#12 345", " # abc", "#\u0661\u0662\u0663"}) {
        const auto color = PelyxRGBA::fromHex(input);
        ASSERT_FALSE(color.ok()) << input;
        // The error keeps the text as given, so " # abc" is still reported with its leading space.
        EXPECT_EQ(color.error().invalidHex, input);
        EXPECT_EQ(color.error().description(),
                  std::string("Invalid colour \"") + input + "\": expected #RGB, #RRGGBB or #RRGGBBAA.");
    }
}

TEST(PelyxRGBA, QuotesOnlyTheFirst32CharactersOfALongInput) {
    // 40 characters in all; the quote keeps the # and 31 of the 39 letters, which makes 32.
    const std::string input = "#" + std::string(39, 'z');
    const auto color = PelyxRGBA::fromHex(input);
    ASSERT_FALSE(color.ok());
    EXPECT_EQ(color.error().description(),
              "Invalid colour \"#" + std::string(31, 'z') + "\": expected #RGB, #RRGGBB or #RRGGBBAA.");
    // Characters, not bytes: an accented letter counts once.
    const std::string accented = std::string(31, 'a') + "\u00e9\u00e9";
    // The input has 33 characters in 35 bytes. The first accented letter is the 32nd character and
    // is kept whole, where a cut at 32 bytes would split it.
    EXPECT_EQ(PelyxRGBA::fromHex(accented).error().description(),
              "Invalid colour \"" + std::string(31, 'a') + "\u00e9\": expected #RGB, #RRGGBB or #RRGGBBAA.");
}

TEST(PelyxRGBA, ClampsEveryComponentAndTreatsNonFiniteValuesAsZero) {
    // Infinity becomes 0, not 1: the finite check comes before the clamp, so only finite values
    // such as 2 are pulled to the nearer bound.
    EXPECT_EQ(PelyxRGBA(2, -1, nan, infinity), PelyxRGBA(1, 0, 0, 0));
    EXPECT_EQ(PelyxRGBA(-infinity, 0.5, 1, 1), PelyxRGBA(0, 0.5, 1, 1));
    EXPECT_EQ(PelyxRGBA::white.withAlpha(7).alpha(), 1);
    EXPECT_EQ(PelyxRGBA::white.withAlpha(nan).alpha(), 0);
    // Negative zero is stored as zero, so it hashes like zero too.
    EXPECT_FALSE(std::signbit(PelyxRGBA(-0.0, 0, 0, 1).red()));
    EXPECT_EQ(std::hash<PelyxRGBA>{}(PelyxRGBA(-0.0, 0, 0, 1)), std::hash<PelyxRGBA>{}(PelyxRGBA::black));
}

TEST(PelyxRGBA, ReadsTwentyFourBitIntegersIgnoringTheTopByte) {
    const auto orange = PelyxRGBA::fromRgb(0x00FF8000);
    // 0xFF8000 splits into FF, 80 and 00, giving 1, 128/255 and 0, with alpha 1 by default.
    EXPECT_EQ(orange, PelyxRGBA(1, 128.0 / 255.0, 0, 1));
    EXPECT_EQ(PelyxRGBA::fromRgb(0xFFFFFFFF), PelyxRGBA::white);
    EXPECT_EQ(PelyxRGBA::fromRgb(0x123456, 0.25).alpha(), 0.25);
}

TEST(PelyxRGBA, RoundsComponentBytesHalvesAwayFromZero) {
    EXPECT_EQ(PelyxRGBA::componentByte(0.5), 128);  // 127.5
    EXPECT_EQ(PelyxRGBA(0.5, 0.5, 0.5, 1).hexString(), "#808080");
    // Opacity is judged on the rounded byte: 0.999 * 255 is 254.745, which rounds to 255, so the
    // hex text carries no alpha.
    EXPECT_TRUE(PelyxRGBA(0, 0, 0, 0.999).isOpaque());
    EXPECT_EQ(PelyxRGBA(0, 0, 0, 0.999).hexString(), "#000000");
    // 0.998 * 255 is 254.49, which rounds to 254, so the colour counts as translucent and is
    // written with FE.
    EXPECT_FALSE(PelyxRGBA(0, 0, 0, 0.998).isOpaque());
    EXPECT_EQ(PelyxRGBA(0, 0, 0, 0.998).hexString(), "#000000FE");
}

TEST(PelyxRGBA, MeasuresWcagLuminanceAndContrast) {
    // The ratio is (lighter + 0.05) / (darker + 0.05), here 1.05 / 0.05 = 21, and it is the same
    // whichever colour is asked.
    EXPECT_NEAR(PelyxRGBA::white.contrastRatio(PelyxRGBA::black), 21, 1e-9);
    EXPECT_NEAR(PelyxRGBA::black.contrastRatio(PelyxRGBA::white), 21, 1e-9);
    const auto grey = PelyxRGBA::fromHex("#777777").value();
    EXPECT_DOUBLE_EQ(grey.contrastRatio(grey), 1);
    // These two greys lie on either side of 4.5, the WCAG AA minimum for normal text, so a small
    // error in the formula would show.
    EXPECT_NEAR(grey.contrastRatio(PelyxRGBA::white), 4.48, 0.005);
    EXPECT_NEAR(PelyxRGBA::fromHex("#767676")->contrastRatio(PelyxRGBA::white), 4.54, 0.005);
    EXPECT_NEAR(PelyxRGBA::fromRgb(0x808080).relativeLuminance(), 0.2158605, 1e-6);
    // Alpha plays no part in luminance.
    EXPECT_EQ(PelyxRGBA::white.withAlpha(0.1).relativeLuminance(), 1);
}

TEST(PelyxRGBA, CompositesTranslucentTextOverItsBackgroundBeforeMeasuringContrast) {
    const auto halfWhite = PelyxRGBA::white.withAlpha(0.5);
    // Each channel is 0.5 * 1 + 0.5 * 0 = 0.5, and the result is opaque.
    const auto composited = halfWhite.composited(PelyxRGBA::black.withAlpha(0.2));
    EXPECT_EQ(composited, PelyxRGBA(0.5, 0.5, 0.5, 1));  // the background's own alpha is ignored
    EXPECT_DOUBLE_EQ(halfWhite.contrastRatio(PelyxRGBA::black), composited.contrastRatio(PelyxRGBA::black));
    // Grey at 0.5 has a luminance of about 0.214, so the ratio is near 5.3; ignoring the alpha
    // would give 21.
    EXPECT_LT(halfWhite.contrastRatio(PelyxRGBA::black), 6);
}

TEST(PelyxRGBA, MixesAllFourComponentsByAClampedFraction) {
    const PelyxRGBA from(0, 0.2, 1, 1);
    const PelyxRGBA to(1, 0.4, 0, 0);
    EXPECT_EQ(from.mixed(to, 0), from);
    EXPECT_EQ(from.mixed(to, 1), to);
    // A fraction of 5 is clamped to 1, and NaN counts as 0, so the start colour comes back.
    EXPECT_EQ(from.mixed(to, 5), to);
    EXPECT_EQ(from.mixed(to, nan), from);
    const auto half = from.mixed(to, 0.5);
    EXPECT_DOUBLE_EQ(half.red(), 0.5);
    EXPECT_DOUBLE_EQ(half.green(), 0.3);
    EXPECT_DOUBLE_EQ(half.blue(), 0.5);
    EXPECT_DOUBLE_EQ(half.alpha(), 0.5);
}

TEST(PelyxRGBA, JsonIsTheHexTextAndABadTextIsDataCorrupted) {
    // An alpha of 0.5 is 127.5 as a byte, rounded up to 128 and written as 80.
    EXPECT_EQ(PelyxRGBA::fromRgb(0x0A0B0C, 0.5).toJson(), fnd::JsonValue("#0A0B0C80"));

    const auto document = fnd::parseJson(R"({"good": "#fff", "number": 5, "bad": "#12"})").value();
    // Each member is read with a decoder of its own, so one failure cannot colour the checks of
    // the next.
    fnd::JsonDecoder good(document);
    EXPECT_EQ(PelyxRGBA::fromJson(good.root().member("good")), PelyxRGBA::white);
    EXPECT_FALSE(good.failed());

    fnd::JsonDecoder number(document);
    PelyxRGBA::fromJson(number.root().member("number"));
    ASSERT_TRUE(number.failed());
    EXPECT_EQ(number.error()->kind, fnd::DecodingError::Kind::typeMismatch);

    fnd::JsonDecoder bad(document);
    PelyxRGBA::fromJson(bad.root().member("bad"));
    ASSERT_TRUE(bad.failed());
    EXPECT_EQ(bad.error()->kind, fnd::DecodingError::Kind::dataCorrupted);
    EXPECT_EQ(fnd::codingPathText(bad.error()->codingPath), "bad");
    EXPECT_EQ(bad.error()->debugDescription, "Invalid colour \"#12\": expected #RGB, #RRGGBB or #RRGGBBAA.");
}

}  // namespace
