/*
 * Checks how inspector values are coerced to their field, stored, reset and written as JSON. The
 * coercion tests go through stored(), which writes one value into a one-field InspectorValues and
 * reads back what was kept, so they compare results and do not look at the coercion itself. Later
 * tests build InspectorValues directly, because they are about construction, reset and unknown
 * ids. The JSON tests go through decode(), which turns the decoder's recorded failure into a plain
 * result. The helpers share no state, so the tests can run in any order.
 */
#include "PelyxStudioKit/Inspector/InspectorValues.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Platform/Foundation/Json.h"

namespace {

// Returns what set() kept, not what was passed. The dereference relies on construction having
// already given the field a value, so the id is present even when the write is turned into the
// default.
InspectorValue stored(const InspectorField& field, InspectorValue written) {
    InspectorValues values({field});
    values.set(field.id, written);
    return *values[field.id];
}

TEST(InspectorValuesTests, NumbersAreClampedAndSnappedToTheGridOfTheLowerBound) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double lower, upper, step, default_, written, expected;
    } cases[] = {
        {0, 10, 0.5, 5, 3.26, 3.5},
        {0, 10, 0.5, 5, 3.24, 3},
        {0, 10, 0.5, 5, 12, 10},
        {0, 10, 0.5, 5, -1, 0},
        {0, 10, 0.5, 5, infinity, 5},
        {0, 10, 0.5, 5, nan, 5},
        {0, 1, 0.1, 0, 0.30000000000000004, 0.3},
        {0, 1, 0.1, 0, 0.25, 0.3},  // halves away from zero
        {1, 10, 4, 1, 9.9, 9},
        {1, 10, 4, 1, 10, 9},   // the grid is anchored at the lower bound, not the upper
        {0, 10, 4, 0, 10, 10},  // the grid's 12 is capped at the upper bound
        {0, 10, 0, 5, 3.14159, 3.14159},
        {0, 10, -1, 5, 11, 10},
        {0, 10, nan, 5, 7.3, 7.3},
    };
    for (const auto& each : cases) {
        const auto field = InspectorField::number("n", "N", each.lower, each.upper, each.step, each.default_);
        // The expected value is wrapped as well, so the comparison uses InspectorValue's own
        // equality. The rows for 0.3 depend on this: 3 * 0.1 in doubles is 0.30000000000000004,
        // and the result still has to equal the literal 0.3.
        EXPECT_EQ(stored(field, InspectorValue::number(each.written)), InspectorValue::number(each.expected))
            << each.written << " in " << each.lower << "..." << each.upper << " step " << each.step;
    }
}

TEST(InspectorValuesTests, ValuesOfAnotherCaseBecomeTheFieldDefault) {
    const auto choice = InspectorField::choice("style", "Style", {{"plain", "Plain"}, {"bold", "Bold"}}, "plain");
    EXPECT_EQ(stored(choice, InspectorValue::choice("bold")), InspectorValue::choice("bold"));
    // The case matches but the option is not in the field's list, which counts as a mismatch too.
    EXPECT_EQ(stored(choice, InspectorValue::choice("italic")), InspectorValue::choice("plain"));
    EXPECT_EQ(stored(choice, InspectorValue::bool_(true)), InspectorValue::choice("plain"));

    const auto toggle = InspectorField::toggle("on", "On", true);
    // The default is true so that parsing the text "false" would show up as a different result:
    // values are not converted between cases.
    EXPECT_EQ(stored(toggle, InspectorValue::text("false")), InspectorValue::bool_(true));
    const auto size = InspectorField::size("size", "Size", PelyxControlSize::large);
    EXPECT_EQ(stored(size, InspectorValue::number(1)), InspectorValue::size(PelyxControlSize::large));
    const auto color = InspectorField::color("tint", "Tint", PelyxRGBA::white);
    EXPECT_EQ(stored(color, InspectorValue::color(PelyxRGBA::black)), InspectorValue::color(PelyxRGBA::black));
    // The limit of 3 applies to written text, while the five-letter default comes back whole when
    // a number is refused.
    const auto text = InspectorField::text("title", "Title", "Hello", 3);
    EXPECT_EQ(stored(text, InspectorValue::number(2)), InspectorValue::text("Hello"));  // default not cut
}

TEST(InspectorValuesTests, ChoiceWithoutDefaultTakesItsFirstOption) {
    EXPECT_EQ(InspectorField::choice("c", "C", {{"a", "A"}, {"b", "B"}}).kind.defaultValue(),
              InspectorValue::choice("a"));
    // With no options there is no first one to take, and the call still has to return a choice.
    EXPECT_EQ(InspectorField::choice("c", "C", {}).kind.defaultValue(), InspectorValue::choice(""));
}

TEST(InspectorValuesTests, TextsLoseControlCharactersAndAreCutByWholeCharacters) {
    const auto field = InspectorField::text("t", "T", "", 5);
    EXPECT_EQ(stored(field, InspectorValue::text("abcdefgh")), InspectorValue::text("abcde"));
    // Stripping comes before cutting. Tab and carriage return go and the line feed stays, which
    // leaves exactly five characters; cutting the seven written ones to five first would have left
    // just "abc".
    EXPECT_EQ(stored(field, InspectorValue::text("a\tb\rc\nd")), InspectorValue::text("abc\nd"));
    // Five emoji with skin-tone modifiers (two scalars each) stay whole.
    const std::string thumbs = "\U0001F44D\U0001F3FD";
    std::string six;
    for (int count = 0; count < 6; ++count) six += thumbs;
    // The prefix is taken in bytes: five characters of 8 bytes are 40, so the cut falls on a
    // character boundary.
    EXPECT_EQ(stored(field, InspectorValue::text(six)), InspectorValue::text(six.substr(0, thumbs.size() * 5)));
    // DEL and everything above it stay.
    EXPECT_EQ(stored(field, InspectorValue::text("a\x7f\u00e9")), InspectorValue::text("a\x7f\u00e9"));
}

// A character can carry any number of combining marks, so the length in characters alone does
// not bound a text: it also keeps only the whole characters that fit in eight bytes a character
// of the field (40 for five), which every character of one scalar does.
TEST(InspectorValuesTests, TextsKeepOnlyTheWholeCharactersThatFitInTheFieldsBytes) {
    const auto field = InspectorField::text("t", "T", "", 5);
    const auto repeated = [](const std::string& text, int count) {
        std::string result;
        for (int index = 0; index < count; ++index) result += text;
        return result;
    };
    // U+0301 takes two bytes in UTF-8, so 30 marks and the letter make 61 bytes, which is over the
    // 40 allowed although it counts as one character.
    const std::string marked = "e" + repeated("\u0301", 30);                  // one character, 61 bytes
    const std::string family = "\U0001F469\u200D\U0001F469\u200D\U0001F467";  // one character, 18 bytes
    const std::string grinning = "\U0001F600";                                // one scalar, 4 bytes
    const std::string thumbs = "\U0001F44D\U0001F3FD";                        // one character, 8 bytes
    // The rows separate the two limits. Nine grinning faces stop at five characters with 20 bytes
    // used. "ab" and two families take 38 bytes, and a third would reach 56 although the text is
    // only five characters long. Cutting ends at the first character that does not fit, so the
    // "abc" after a heavy first character is lost as well.
    const struct {
        const char* name;
        std::string written;
        std::string stored;
    } cases[] = {
        {"five characters of four bytes", repeated(grinning, 9), repeated(grinning, 5)},
        {"five characters of eight bytes", repeated(thumbs, 9), repeated(thumbs, 5)},
        {"cut before the character that passes the bytes", "ab" + repeated(family, 3), "ab" + repeated(family, 2)},
        {"a first character above the bytes keeps nothing", marked + "abc", ""},
        {"letters then a heavy character", "abcd" + marked, "abcd"},
        {"a paste of heavy characters", repeated(marked, 10000), ""},
    };
    for (const auto& each : cases) {
        const InspectorValue value = stored(field, InspectorValue::text(each.written));
        EXPECT_EQ(value, InspectorValue::text(each.stored)) << each.name;
        // Checked apart from the exact text, as the byte bound has to hold whichever limit made
        // the cut.
        EXPECT_LE(value.textValue()->size(), 40u) << each.name;
    }
}

// The default of 25 lies above the range, so construction clamps it to 10 while reset() puts back
// 25 itself. isAtDefaults() compares with the default as declared, which makes it false after
// construction and true after the reset.
TEST(InspectorValuesTests, ConstructionCoercesDefaultsWhileResetStoresThemRaw) {
    // A default off its range and grid.
    const auto field = InspectorField::number("n", "N", 0, 10, 2, 25);
    InspectorValues values({field});
    EXPECT_EQ(values["n"], InspectorValue::number(10));
    EXPECT_FALSE(values.isAtDefaults());
    values.reset();
    EXPECT_EQ(values["n"], InspectorValue::number(25));
    EXPECT_TRUE(values.isAtDefaults());
}

TEST(InspectorValuesTests, UnknownIdsAndAbsentValuesChangeNothing) {
    const auto field = InspectorField::toggle("on", "On", false);
    // The initial map overrides the field's default, and its "ghost" entry is dropped because no
    // field has that id.
    InspectorValues values({field}, {{"on", InspectorValue::bool_(true)}, {"ghost", InspectorValue::bool_(true)}});
    EXPECT_EQ(values.storage().size(), 1u);
    // An absent value leaves the stored one alone; it neither erases it nor brings back the
    // default.
    values.set("on", std::nullopt);
    values.set("ghost", InspectorValue::bool_(false));
    EXPECT_EQ(values["on"], InspectorValue::bool_(true));
    EXPECT_FALSE(values["ghost"].has_value());
    // applying() returns its result as a new InspectorValues and filters ids as the constructor
    // does.
    const InspectorValues applied =
        values.applying({{"ghost", InspectorValue::bool_(false)}, {"on", InspectorValue::bool_(false)}});
    EXPECT_EQ(applied.storage().size(), 1u);
    EXPECT_EQ(applied["on"], InspectorValue::bool_(false));
    EXPECT_TRUE(InspectorValues({}).isAtDefaults());
}

// Either value is set and failure is empty, or value is absent and failure holds the decoder's
// description.
struct DecodedValue {
    std::optional<InspectorValue> value;
    std::string failure;
};

DecodedValue decode(std::string_view text) {
    const auto parsed = fnd::parseJson(text);
    EXPECT_TRUE(parsed.ok()) << text;
    fnd::JsonDecoder decoder(parsed.value());
    // fromJson() returns a value even when it fails and leaves the error in the decoder, so
    // failed() has to be asked before the value is used.
    InspectorValue value = InspectorValue::fromJson(decoder.root());
    if (decoder.failed()) return {std::nullopt, decoder.error()->debugDescription};
    return {value, {}};
}

TEST(InspectorValuesTests, JsonFormHoldsOneCaseWithItsPayloadUnderUnderscoreZero) {
    // One value for each case. The text holds quotes to exercise escaping, and the alpha is a
    // whole number of 255ths, so it also survives a form with eight bits a channel.
    const InspectorValue values[] = {InspectorValue::bool_(true),
                                     InspectorValue::choice("bold"),
                                     InspectorValue::number(2.5),
                                     InspectorValue::text("Hi \"you\""),
                                     InspectorValue::color(PelyxRGBA(1, 0, 0, 128.0 / 255)),
                                     InspectorValue::size(PelyxControlSize::small)};
    for (const InspectorValue& value : values) {
        const std::string text = fnd::writeJson(value.toJson()).value();
        EXPECT_EQ(decode(text).value, value) << text;
    }
    EXPECT_EQ(fnd::writeJson(InspectorValue::bool_(true).toJson()).value(), R"({"bool":{"_0":true}})");
    EXPECT_EQ(decode(R"({"number": {"_0": 2}})").value, InspectorValue::number(2));
    // An unknown key beside a known case is ignored, so the rule of one key counts known cases
    // only.
    EXPECT_EQ(decode(R"({"size": {"_0": "large"}, "extra": 1})").value, InspectorValue::size(PelyxControlSize::large));
}

TEST(InspectorValuesTests, JsonFormRefusesZeroOrSeveralCasesAndBadPayloads) {
    EXPECT_EQ(decode(R"({})").failure, "Invalid number of keys found, expected one.");
    EXPECT_EQ(decode(R"({"bool": {"_0": true}, "text": {"_0": "x"}})").failure,
              "Invalid number of keys found, expected one.");
    // The wrong payloads differ in kind: an unknown name, a wrong type, a missing "_0", a bad
    // color, a payload that is no object and a root that is no object. Only the refusal is
    // checked, not its wording.
    for (const char* text : {R"({"size": {"_0": "huge"}})", R"({"bool": {"_0": "yes"}})", R"({"text": {}})",
                             R"({"color": {"_0": "#12"}})", R"({"number": 3})", R"([1])"})
        EXPECT_FALSE(decode(text).value.has_value()) << text;
}

}  // namespace
