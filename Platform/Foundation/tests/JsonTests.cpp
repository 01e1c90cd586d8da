/*
 * Fixes what the JSON reader accepts, which kind of error each refusal carries, and the exact text
 * the writer produces. Reading is governed by limits on size and depth and by a switch for bare
 * scalars; writing has options of its own. Object members are written in key order, so the
 * expected strings don't depend on the order in which members were added. Two tests write values
 * and parse them back, which ties both directions together.
 */
#include "Platform/Foundation/Json.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

using fnd::JsonArray;
using fnd::JsonError;
using fnd::JsonObject;
using fnd::JsonValue;

// nested(3) gives "[[[]]]": the depth counts the arrays, and the innermost one is empty.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonTests, ParsesDocumentsAndKeepsIntegerLiteralsApart) {
    auto parsed =
        fnd::parseJson(R"({"a": [1, 2.5, -3, 3.0, 1e2, 18446744073709551615, true, null, "x\u00e9\n"], "b": {}})");
    ASSERT_TRUE(parsed.ok()) << parsed.error().message;
    // This refers into the parsed document, so parsed has to outlive it.
    const JsonArray& a = *parsed->find("a")->asArray();
    EXPECT_TRUE(a[0].isIntegerLiteral());
    EXPECT_FALSE(a[1].isIntegerLiteral());
    EXPECT_EQ(a[2].asExactInteger(), -3);
    // The spelling decides here: 3.0 has a fraction part, so it is no integer literal even though
    // its value is whole.
    EXPECT_FALSE(a[3].isIntegerLiteral());
    EXPECT_EQ(a[3].asExactInteger(), 3);             // 3.0 is a whole number
    EXPECT_EQ(a[1].asExactInteger(), std::nullopt);  // 2.5 is not
    EXPECT_EQ(a[4].asExactInteger(), 100);
    // The largest unsigned 64-bit value doesn't fit the signed type, so it keeps a type of its own
    // instead of becoming an inexact double.
    EXPECT_EQ(a[5].type(), JsonValue::Type::unsignedInteger);
    EXPECT_EQ(a[5].asExactInteger(), std::nullopt);  // beyond int64
    EXPECT_EQ(a[6].asBool(), true);
    EXPECT_TRUE(a[7].isNull());
    EXPECT_EQ(*a[8].asString(), "x\u00e9\n");
    EXPECT_TRUE(parsed->find("b")->isObject());
    // Equality goes by numeric value, although the literals 1 and 1.0 are told apart.
    EXPECT_EQ(JsonValue(1), JsonValue(1.0));
}

TEST(JsonTests, EachFailureHasItsOwnKind) {
    struct Case {
        std::string text;
        // Filled in order: maximum bytes, maximum depth, fragments allowed. An empty pair of
        // braces keeps the defaults.
        fnd::JsonReadOptions options;
        JsonError::Kind kind;
    };
    // The 101 spaces are no valid document either, but the size limit is reported first. The
    // nested object has seven levels, one above its limit of 6. Texts with a NUL pass their
    // length, because a string built from a plain literal would end at that byte: {"a":1} has 7
    // characters, and 8 includes the NUL.
    const Case cases[] = {
        {std::string(101, ' '), {100, 512, false}, JsonError::Kind::tooLarge},
        {nested(7), {1024, 6, false}, JsonError::Kind::tooDeep},
        {R"({"a":{"b":{"c":{"d":{"e":{"f":{}}}}}}})", {1024, 6, false}, JsonError::Kind::tooDeep},
        {"[\"\xFF\"]", {}, JsonError::Kind::invalidUtf8},
        {"{\"a\":1,}", {}, JsonError::Kind::syntax},
        {"[1] [2]", {}, JsonError::Kind::syntax},
        {"", {}, JsonError::Kind::syntax},
        {"// comment\n{}", {}, JsonError::Kind::syntax},
        {"3", {}, JsonError::Kind::syntax},  // a scalar is refused unless fragments are allowed
        {"[NaN]", {}, JsonError::Kind::syntax},
        // The parser alone would end the input at a NUL byte and never see what follows.
        {std::string("{\"a\":1}\0", 8), {}, JsonError::Kind::syntax},
        {std::string("{\"a\":1}\0{\"b\":2}", 15), {}, JsonError::Kind::syntax},
        {std::string("[1]\0 garbage", 12), {}, JsonError::Kind::syntax},
        {std::string("[\"a\0b\"]", 7), {}, JsonError::Kind::syntax},
        {"{\"a\":1} x", {}, JsonError::Kind::syntax},
    };
    for (const auto& c : cases) {
        auto parsed = fnd::parseJson(c.text, c.options);
        ASSERT_FALSE(parsed.ok()) << c.text;
        EXPECT_EQ(parsed.error().kind, c.kind) << c.text << ": " << parsed.error().message;
    }
    fnd::JsonReadOptions fragments;
    fragments.allowsFragments = true;
    EXPECT_EQ(fnd::parseJson(" 3 ", fragments)->asExactInteger(), 3);
    // Trailing whitespace is fine, unlike the trailing text or NUL bytes refused above.
    EXPECT_TRUE(fnd::parseJson("{\"a\":1} \r\n\t").ok());
}

TEST(JsonTests, LimitsAreInclusive) {
    EXPECT_TRUE(fnd::parseJson(nested(6), {1024, 6, false}).ok());
    // Two brackets and 98 spaces make exactly 100 bytes, the limit given below.
    std::string exactly = "[" + std::string(98, ' ') + "]";
    EXPECT_TRUE(fnd::parseJson(exactly, {100, 6, false}).ok());
    EXPECT_TRUE(fnd::parseJson("\xEF\xBB\xBF{}").ok());  // byte-order mark
}

TEST(JsonTests, NoNestingExhaustsTheStack) {
    // Far deeper than any stack could recurse: refused while parsing, before it is built.
    std::string deep = nested(2'000'000);
    fnd::JsonReadOptions options;
    // The size limit is raised to the length of the text, 4,000,000 bytes; otherwise tooLarge
    // could be reported before the depth is looked at.
    options.maximumBytes = deep.size();
    auto parsed = fnd::parseJson(deep, options);
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error().kind, JsonError::Kind::tooDeep);
    // The outermost type is known from the error even though no value was built.
    EXPECT_EQ(parsed.error().topLevelType, JsonValue::Type::array);
    std::string unclosed(1'000'000, '{');
    options.maximumBytes = unclosed.size();
    // The second brace stands where a key is expected, so the text is malformed as well as deep,
    // and syntax takes priority.
    EXPECT_EQ(fnd::parseJson(unclosed, options).error().kind, JsonError::Kind::syntax);
}

TEST(JsonTests, ABrokenTextIsReportedAsBrokenEvenWhenItIsAlsoTooDeep) {
    fnd::JsonReadOptions shallow{1024, 2, false};
    // Three arrays open and only two close. The depth passes the limit of 2 at the third bracket,
    // but the missing end is still what gets reported, so the verdict tooDeep has to wait for the
    // rest of the text.
    EXPECT_EQ(fnd::parseJson("[[[1]]", shallow).error().kind, JsonError::Kind::syntax);
    EXPECT_EQ(fnd::parseJson("[[[1]]] x", shallow).error().kind, JsonError::Kind::syntax);
    auto deepObject = fnd::parseJson(R"({"a":{"b":{"c":1}}})", shallow);
    EXPECT_EQ(deepObject.error().kind, JsonError::Kind::tooDeep);
    EXPECT_EQ(deepObject.error().topLevelType, JsonValue::Type::object);
}

TEST(JsonTests, PrettyOutputSortsKeysAndSpacesColons) {
    JsonValue document = JsonObject{{"schemaVersion", 1},
                                    {"name", "Ocean / Deep"},
                                    {"colors", JsonObject{{"primary", "#0A84FF"}}},
                                    {"list", JsonArray{1, 2.5, true, nullptr}},
                                    {"empty", JsonArray{}},
                                    {"none", JsonObject{}}};
    // Pretty output indents by two spaces, puts a space on both sides of the colon and keeps empty
    // containers on one line. Slashes stay unescaped unless the option asks for it.
    EXPECT_EQ(fnd::writePrettyJson(document).value(),
              "{\n"
              "  \"colors\" : {\n"
              "    \"primary\" : \"#0A84FF\"\n"
              "  },\n"
              "  \"empty\" : [],\n"
              "  \"list\" : [\n"
              "    1,\n"
              "    2.5,\n"
              "    true,\n"
              "    null\n"
              "  ],\n"
              "  \"name\" : \"Ocean / Deep\",\n"
              "  \"none\" : {},\n"
              "  \"schemaVersion\" : 1\n"
              "}");
    EXPECT_EQ(
        fnd::writeJson(document).value(),
        R"({"colors":{"primary":"#0A84FF"},"empty":[],"list":[1,2.5,true,null],"name":"Ocean / Deep","none":{},"schemaVersion":1})");
    fnd::JsonWriteOptions escaping;
    escaping.escapesSlashes = true;
    EXPECT_EQ(fnd::writeJson(JsonArray{"a/b"}, escaping).value(), R"(["a\/b"])");
}

TEST(JsonTests, StringsEscapeOnlyWhatJsonRequires) {
    // The space after \x01 matters: a hex escape takes as many hex digits as follow, and c, a and
    // f are all hex digits.
    JsonValue text = JsonArray{std::string("quote\" backslash\\ tab\t nl\n ctl\x01 caf\u00e9 \U0001F600")};
    EXPECT_EQ(fnd::writeJson(text).value(),
              "[\"quote\\\" backslash\\\\ tab\\t nl\\n ctl\\u0001 caf\u00e9 \U0001F600\"]");
    EXPECT_EQ(fnd::parseJson(fnd::writeJson(text).value()).value(), text);
}

TEST(JsonTests, DoublesReadBackExactly) {
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> spread(-1e6, 1e6);
    // These include the smallest subnormal and the largest finite double, where a writer using a
    // fixed number of digits would lose bits.
    JsonArray values = {0.1, 1.0 / 3.0, 1e20, 1e-7, 5e-324, std::numeric_limits<double>::max(), -0.0};
    // Scales numbers within a million of zero by powers of ten from -20 to 19, to cover a wide
    // range of exponents.
    for (int i = 0; i < 200; ++i)
        values.emplace_back(spread(random) * std::pow(10.0, static_cast<int>(random() % 40) - 20));
    auto text = fnd::writeJson(JsonValue(values)).value();
    auto back = *fnd::parseJson(text).value().asArray();
    ASSERT_EQ(back.size(), values.size());
    // Compares as doubles, because a whole double such as 3.0 is written as 3 and comes back as an
    // integer literal.
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(*back[i].asDouble(), *values[i].asDouble()) << i;
    EXPECT_EQ(fnd::writeJson(JsonArray{0.1, 3.0, 1e20}).value(), "[0.1,3,1e+20]");
}

TEST(JsonTests, NonFiniteNumbersCannotBeWritten) {
    // JSON has no spelling for infinity or NaN, so writing fails instead of producing text that no
    // parser would take.
    auto written = fnd::writeJson(JsonArray{std::numeric_limits<double>::infinity()});
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().kind, JsonError::Kind::notSerializable);
    EXPECT_FALSE(fnd::writeJson(JsonObject{{"a", std::nan("")}}).ok());
}

TEST(JsonTests, EnumerationCasesWithPayloads) {
    // Payload values get the keys "_0", "_1" and so on by position; a case without payload still
    // has an empty object.
    EXPECT_EQ(fnd::writeJson(JsonValue::enumCase("number", {3.5})).value(), R"({"number":{"_0":3.5}})");
    EXPECT_EQ(fnd::writeJson(JsonValue::enumCase("pair", {"a", 2})).value(), R"({"pair":{"_0":"a","_1":2}})");
    EXPECT_EQ(fnd::writeJson(JsonValue::enumCase("none")).value(), R"({"none":{}})");
}

TEST(JsonTests, MemberAccessBuildsObjects) {
    // Indexing by name turns the empty value into an object and adds the member, here at two
    // levels in one statement.
    JsonValue document;
    document["theme"]["name"] = "Ocean";
    document["count"] = 2;
    EXPECT_EQ(fnd::writeJson(document).value(), R"({"count":2,"theme":{"name":"Ocean"}})");
    // Unlike indexing, find() doesn't add anything: it gives null for an absent member, and also
    // for a value that is no object.
    EXPECT_EQ(document.find("missing"), nullptr);
    EXPECT_EQ(JsonValue(3).find("x"), nullptr);
}

}  // namespace
