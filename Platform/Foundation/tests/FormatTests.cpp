/*
 * Checks fnd::format against the C library's printf where the two share a conversion, and against
 * literal strings elsewhere. One helper runs the formatter under a POSIX locale unless a test
 * passes another, and a second produces the printf text under a private "C" locale, so the
 * comparisons don't depend on the machine's settings. Further tests cover %@ and positional
 * arguments, the decimal mark per locale, the error reported for a bad placeholder, and a seeded
 * run of random formats. The test of the default locale sets a static override and has to clear it
 * again.
 */
#include "Platform/Foundation/Format.h"

#include <locale.h>

#include <clocale>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using fnd::FormatArgument;
using fnd::FormatError;

const fnd::Locale posix = fnd::Locale::posix();

// A failure is recorded without ending the test, and the text "<failed>" then makes the caller's
// own comparison fail too.
std::string formatted(const char* format, std::initializer_list<FormatArgument> arguments,
                      const fnd::Locale& locale = posix) {
    auto result = fnd::format(format, arguments, locale);
    EXPECT_TRUE(result.ok()) << format << ": " << (result.ok() ? "" : result.error().message);
    return result.valueOr(std::string("<failed>"));
}

template <class Value>
std::string cPrintf(const char* format, Value value) {
    // uselocale changes the locale of the calling thread only. The previous one must be put back
    // before freelocale, because a locale still in use may not be freed.
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    locale_t previous = uselocale(c);
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, value);
    uselocale(previous);
    freelocale(c);
    return buffer;
}

TEST(FormatTests, IntegerConversionsMatchPrintf) {
    // Our arguments are 64-bit; printf needs "ll" to read the same value.
    struct Case {
        const char* format;
        const char* cFormat;
        long long value;
    };
    // Each pair asks for the same text. The smallest 64-bit value is written as a subtraction
    // because 9223372036854775808 alone doesn't fit a long long. For "%8.3d" and -7, the precision
    // gives "-007" and the width then adds four spaces in front.
    const Case cases[] = {
        {"%d", "%lld", 0},
        {"%d", "%lld", -42},
        {"%5d", "%5lld", 42},
        {"%-5d|", "%-5lld|", 42},
        {"%05d", "%05lld", -42},
        {"%+d", "%+lld", 7},
        {"% d", "% lld", 7},
        {"%i", "%lli", 12},
        {"%ld", "%lld", 1234567890123LL},
        {"%lld", "%lld", -9223372036854775807LL - 1},
        {"%x", "%llx", 255},
        {"%X", "%llX", 255},
        {"%02X", "%02llX", 10},
        {"%06X", "%06llX", 0xABCDEF},
        {"%#x", "%#llx", 255},
        {"%o", "%llo", 8},
        {"%u", "%llu", 300},
        {"%.3d", "%.3lld", 7},
        {"%8.3d", "%8.3lld", -7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatted(c.format, {c.value}), cPrintf(c.cFormat, c.value)) << c.format << " " << c.value;
    }
}

TEST(FormatTests, FloatingConversionsMatchPrintf) {
    // The flags meet awkward values here: "%08.2f" puts the zeros after the sign, so -2.5 becomes
    // "-0002.50", and -0.0 has to keep its minus sign.
    const char* formats[] = {"%f",   "%.2f", "%.4f", "%.0f", "%10.3f", "%-10.1f|", "%+.1f", "%e",
                             "%.3E", "%g",   "%.4g", "%G",   "%#.3g",  "%a",       "%08.2f"};
    const double values[] = {0.0, -0.0, 1.0, 0.15, 0.4, 0.123456, 3.14159265, -2.5, 1e9, 1e-7, 123456789.125, 0.005};
    for (const char* format : formats) {
        for (double value : values) {
            EXPECT_EQ(formatted(format, {value}), cPrintf(format, value)) << format << " " << value;
        }
    }
    // The rules other code relies on: four significant digits and exponent forms.
    EXPECT_EQ(formatted("%.4g", {0.123456}), "0.1235");
    // The decimal exponent 9 is not below the precision 4, so %g switches to exponent form and
    // drops the trailing zeros.
    EXPECT_EQ(formatted("%.4g", {1000000000.0}), "1e+09");
    // 4.475 has no exact binary form, so its rounding depends on the stored double; printf
    // supplies the expected text.
    EXPECT_EQ(formatted("%.2f", {4.475}), cPrintf("%.2f", 4.475));
}

TEST(FormatTests, StringsPercentAndPositionalArguments) {
    EXPECT_EQ(formatted("%@ has %lld items", {"Cart", 3}), "Cart has 3 items");
    EXPECT_EQ(formatted("%s|%5s|%-5s|%.2s", {"abc", "ab", "ab", "abc"}), "abc|   ab|ab   |ab");
    EXPECT_EQ(formatted("100%% done", {}), "100% done");
    EXPECT_EQ(formatted("%2$@ before %1$@", {"first", "second"}), "second before first");
    EXPECT_EQ(formatted("%1$lld of %2$lld, again %1$lld", {12, 80}), "12 of 80, again 12");
    // A positional placeholder doesn't advance the running position: the first %@ takes "a", %1$@
    // takes "a" again, and the last %@ still gets "b".
    EXPECT_EQ(formatted("%@ %1$@ %@", {"a", "b"}), "a a b");
    // %c takes a code point, not a byte: 0x00E9 comes out as the two UTF-8 bytes of é.
    EXPECT_EQ(formatted("%c%c", {72, 0x00E9}), "H\u00e9");
    // %@ shows numbers in their plain form.
    EXPECT_EQ(formatted("%@ %@ %@", {7, 0.1, 2.0}), "7 0.1 2");
    // Precision never splits a character.
    EXPECT_EQ(formatted("%.2s", {"\u00e9t\u00e9"}), "\u00e9");
}

TEST(FormatTests, IntegersFillFloatingPlaceholdersAndNegativesWrapForUnsignedOnes) {
    EXPECT_EQ(formatted("%.1f", {3}), "3.0");
    // The length modifier sets the width to which a negative wraps: 32 bits with none, 64 with l
    // and 8 with hh.
    EXPECT_EQ(formatted("%x", {-1}), "ffffffff");
    EXPECT_EQ(formatted("%lx", {-1}), "ffffffffffffffff");
    EXPECT_EQ(formatted("%hhx", {-1}), "ff");
    EXPECT_EQ(formatted("%u", {18446744073709551615ULL}), "18446744073709551615");
    // A value above the signed range keeps its magnitude under %d; reading the same bits as signed
    // would print -1.
    EXPECT_EQ(formatted("%d", {18446744073709551615ULL}), "18446744073709551615");
}

TEST(FormatTests, OtherLocalesChangeOnlyTheDecimalMark) {
    fnd::Locale french("fr_FR");
    // No grouping separator is added between 1 and 234, and a dot inside a string argument stays
    // as it is.
    EXPECT_EQ(formatted("%.2f", {1234.5}, french), "1234,50");
    EXPECT_EQ(formatted("%e", {1.5}, french), "1,500000e+00");
    EXPECT_EQ(formatted("%d and %@", {1234567, "x.y"}, french), "1234567 and x.y");
    EXPECT_EQ(formatted("%.2f", {1234.5}, fnd::Locale("en_US")), "1234.50");
}

TEST(FormatTests, FormatsInTheCurrentLocaleByDefault) {
    // Neither call passes a locale, so each result depends on the override in force at that
    // moment. The override is cleared before the checks run.
    fnd::Locale::overrideCurrent("fr_FR");
    auto french = fnd::format("%.1f", {2.5});
    fnd::Locale::overrideCurrent("en_US");
    auto english = fnd::format("%.1f", {2.5});
    fnd::Locale::overrideCurrent(std::nullopt);
    EXPECT_EQ(french.value(), "2,5");
    EXPECT_EQ(english.value(), "2.5");
}

TEST(FormatTests, MismatchedPlaceholdersFailWithoutReadingAnything) {
    struct Case {
        const char* format;
        std::vector<FormatArgument> arguments;
        FormatError::Kind kind;
        // Counts from 0, while positions in the format count from 1, so "%3$@" with two arguments
        // expects 2. It is -1 when the placeholder itself is malformed.
        int argumentIndex;
    };
    const std::vector<Case> cases = {
        {"%lld items", {std::string("three")}, FormatError::Kind::typeMismatch, 0},
        {"%d", {2.5}, FormatError::Kind::typeMismatch, 0},
        {"%f", {std::string("x")}, FormatError::Kind::typeMismatch, 0},
        {"%lld of %lld", {12}, FormatError::Kind::missingArgument, 1},
        {"%3$@", {std::string("a"), std::string("b")}, FormatError::Kind::missingArgument, 2},
        {"%@", {}, FormatError::Kind::missingArgument, 0},
        {"%0$@", {std::string("a")}, FormatError::Kind::invalidPlaceholder, -1},
        {"%n", {1}, FormatError::Kind::invalidPlaceholder, -1},
        {"%q", {1}, FormatError::Kind::invalidPlaceholder, -1},
        {"%*d", {1, 2}, FormatError::Kind::invalidPlaceholder, -1},
        {"50%", {}, FormatError::Kind::invalidPlaceholder, -1},
        {"%99999999d", {1}, FormatError::Kind::invalidPlaceholder, -1},
    };
    for (const auto& c : cases) {
        auto result = fnd::format(c.format, std::span<const FormatArgument>(c.arguments), posix);
        ASSERT_FALSE(result.ok()) << c.format;
        EXPECT_EQ(result.error().kind, c.kind) << c.format;
        EXPECT_EQ(result.error().argumentIndex, c.argumentIndex) << c.format;
        EXPECT_FALSE(result.error().message.empty());
    }
    // The offset names the placeholder at fault, so a translator's mistake can be found.
    EXPECT_EQ(fnd::format("ok %d then %d", {1}, posix).error().offset, 11u);
}

TEST(FormatTests, RandomFormatsNeverCrash) {
    // The fixed seed yields the same formats on each run, so a failure can be reproduced.
    std::mt19937 random(1234);
    // The % is listed twice, which makes random text start placeholders more often.
    const std::string alphabet = "%$1234.-+ #0lhqjztLdiuoxXcfFeEgGaAs@%n*abc";
    const std::vector<FormatArgument> arguments = {1, -2.5, std::string("text"), 7u};
    for (int i = 0; i < 5000; ++i) {
        std::string format;
        int length = static_cast<int>(random() % 12);
        for (int k = 0; k < length; ++k) format += alphabet[random() % alphabet.size()];
        // Success and failure are both acceptable here; an error only has to carry a message.
        // Lengths run from 0 to 11, so empty formats occur too.
        auto result = fnd::format(format, std::span<const FormatArgument>(arguments), posix);
        if (!result.ok()) {
            EXPECT_FALSE(result.error().message.empty());
        }
    }
}

}  // namespace
