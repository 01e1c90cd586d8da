/*
 * Exercises JsonDecoder, which reads typed values out of a parsed document and remembers a failure
 * instead of reporting it from each read. Data goes from parse() into a decoder, then through the
 * node given by root() and its members into plain fields, and the caller asks for the error once
 * at the end. The tests fix the contract this relies on: the first failure is kept, later reads
 * give empty values, and the error tells its kind and its path.
 */
#include "Platform/Foundation/JsonDecoder.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/Json.h"

namespace {

using fnd::DecodingError;
using fnd::JsonDecoder;
using Kind = fnd::DecodingError::Kind;

// Broken test input is recorded as a failure, and a default value is returned so that the caller
// still has something to decode.
fnd::JsonValue parse(const char* text) {
    auto parsed = fnd::parseJson(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return parsed.valueOr(fnd::JsonValue());
}

struct Theme {
    std::string name;
    std::optional<std::string> summary;
    double small = 0;
    std::int64_t version = 0;
    std::vector<std::string> tags;
};

// Reads all fields without checking in between. The order of the reads decides which fault is
// reported when a document has several, and after a failure the remaining fields hold empty
// values, so look at the returned error before using the theme.
std::optional<DecodingError> decodeTheme(const fnd::JsonValue& document, Theme& theme) {
    JsonDecoder decoder(document);
    auto root = decoder.root();
    theme.name = root.string("name");
    theme.summary = root.optionalString("summary");
    theme.small = root.member("radii").number("small");
    theme.version = root.integer("schemaVersion");
    theme.tags = root.strings("tags");
    return decoder.error();
}

TEST(JsonDecoderTests, DecodesTypedMembers) {
    Theme theme;
    auto error = decodeTheme(
        parse(R"({"name":"Ocean","summary":null,"radii":{"small":4},"schemaVersion":1.0,"tags":["a","b"]})"), theme);
    ASSERT_FALSE(error.has_value()) << error->description();
    EXPECT_EQ(theme.name, "Ocean");
    EXPECT_EQ(theme.summary, std::nullopt);  // null reads as absent
    EXPECT_EQ(theme.small, 4.0);
    EXPECT_EQ(theme.version, 1);
    EXPECT_EQ(theme.tags, (std::vector<std::string>{"a", "b"}));
}

TEST(JsonDecoderTests, FailuresCarryKindPathAndDescription) {
    struct Case {
        const char* json;
        Kind kind;
        // Names are joined with dots, an array position reads "Index 1", and an empty path reads
        // "root".
        const char* path;
        // Set only for an absent member, and then the path names the object that lacks it:
        // {"radii":{}} gives path "radii" and key "small".
        const char* key;
    };
    // Several documents also lack later members, which is harmless because the first failure wins:
    // {"name":3} has no radii either, yet reports name. A number that can't become an integer,
    // such as 1.5 or 1e30, is dataCorrupted and not typeMismatch.
    const Case cases[] = {
        {R"({"radii":{"small":4},"schemaVersion":1,"tags":[]})", Kind::keyNotFound, "root", "name"},
        {R"({"name":null})", Kind::valueNotFound, "name", ""},
        {R"({"name":3})", Kind::typeMismatch, "name", ""},
        {R"({"name":"x","summary":false})", Kind::typeMismatch, "summary", ""},
        {R"({"name":"x","radii":{"small":"4"}})", Kind::typeMismatch, "radii.small", ""},
        {R"({"name":"x","radii":{}})", Kind::keyNotFound, "radii", "small"},
        {R"({"name":"x","radii":{"small":1},"schemaVersion":1.5})", Kind::dataCorrupted, "schemaVersion", ""},
        {R"({"name":"x","radii":{"small":1},"schemaVersion":1e30})", Kind::dataCorrupted, "schemaVersion", ""},
        {R"({"name":"x","radii":{"small":1},"schemaVersion":1,"tags":["a",2]})", Kind::typeMismatch, "tags.Index 1",
         ""},
        {R"([1])", Kind::typeMismatch, "root", ""},
    };
    for (const auto& c : cases) {
        Theme theme;
        auto error = decodeTheme(parse(c.json), theme);
        // Stops the test here, because the checks below dereference the error.
        ASSERT_TRUE(error.has_value()) << c.json;
        EXPECT_EQ(error->kind, c.kind) << c.json;
        EXPECT_EQ(fnd::codingPathText(error->codingPath), c.path) << c.json;
        EXPECT_EQ(error->key, c.key) << c.json;
        EXPECT_FALSE(error->debugDescription.empty());
    }
}

TEST(JsonDecoderTests, TheFirstFailureIsKept) {
    JsonDecoder decoder(parse(R"({"a":1,"b":2})"));
    auto root = decoder.root();
    EXPECT_EQ(root.string("a"), "");
    // An absent key would be keyNotFound on its own, but the mismatch at "a" came first and stays.
    EXPECT_EQ(root.string("missing"), "");
    EXPECT_EQ(root.integer("b"), 0);  // reads after a failure give empty values
    ASSERT_TRUE(decoder.failed());
    EXPECT_EQ(decoder.error()->kind, Kind::typeMismatch);
    EXPECT_EQ(decoder.error()->description(), "Expected to decode String but found a number instead. (at a)");
}

TEST(JsonDecoderTests, IntegersMustBeWholeAndInRange) {
    JsonDecoder decoder(parse(R"([3, 3.0, -7, 300])"));
    auto elements = decoder.root().elements();
    EXPECT_EQ(elements[0].integer(), 3);
    EXPECT_EQ(elements[1].integer(), 3);
    // The two arguments bound the value. -7 lies below 0, so the read fails and gives 0, even
    // though -7 is a whole number.
    EXPECT_EQ(elements[2].integer(0, 10), 0);
    ASSERT_TRUE(decoder.failed());
    EXPECT_EQ(decoder.error()->kind, Kind::dataCorrupted);
    EXPECT_EQ(fnd::codingPathText(decoder.error()->codingPath), "Index 2");
}

TEST(JsonDecoderTests, CustomFailuresAndEnumerationCases) {
    JsonDecoder decoder(parse(R"({"fill":{"color":{"_0":"#GG0000"}}})"));
    auto fill = decoder.root().member("fill");
    // An enumeration case is an object with a single key, the case name, whose value holds the
    // payload under "_0".
    EXPECT_EQ(fill.enumCaseName(), "color");
    auto payload = fill.member("color").member("_0");
    std::string hex = payload.string();
    EXPECT_EQ(hex, "#GG0000");
    // Lets the caller reject a value that decoded without trouble; the error is recorded at the
    // path of this node.
    payload.fail("Invalid colour \"#GG0000\".");
    ASSERT_TRUE(decoder.failed());
    EXPECT_EQ(decoder.error()->kind, Kind::dataCorrupted);
    EXPECT_EQ(fnd::codingPathText(decoder.error()->codingPath), "fill.color._0");

    JsonDecoder twoCases(parse(R"({"a":{},"b":{}})"));
    // With two keys there is no single case name, so the read fails and gives an empty string.
    EXPECT_EQ(twoCases.root().enumCaseName(), "");
    EXPECT_EQ(twoCases.error()->kind, Kind::dataCorrupted);
}

TEST(JsonDecoderTests, BasePathPrefixesNestedDecoders) {
    auto document = parse(R"({"x":1})");
    // The base path may mix names and indexes, and goes in front of the path inside the document,
    // so an error in a nested document can be located from the outer one.
    JsonDecoder decoder(document, {"themes", std::size_t{3}});
    (void)decoder.root().string("x");
    EXPECT_EQ(fnd::codingPathText(decoder.error()->codingPath), "themes.Index 3.x");
    EXPECT_EQ(decoder.root().optionalString("absent"), std::nullopt);
}

}  // namespace
