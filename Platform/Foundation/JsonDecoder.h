#pragma once

// fnd::JsonDecoder: typed reading of a parsed JSON document with coding paths and the
// platform's decoding errors.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Platform/Foundation/JsonValue.h"

namespace fnd {

// One step of a coding path: a member name or an array index.
struct CodingKey {
    std::variant<std::string, std::size_t> value;

    CodingKey(std::string name) : value(std::move(name)) {}
    CodingKey(const char* name) : value(std::string(name)) {}
    CodingKey(std::size_t index) : value(index) {}

    bool isIndex() const noexcept { return value.index() == 1; }
    // The member name, or "Index <n>" for an array index.
    std::string text() const;
    friend bool operator==(const CodingKey&, const CodingKey&) = default;
};

// The members and indexes from the top of the document down to a value.
using CodingPath = std::vector<CodingKey>;

// The path as text: the keys joined with "." ("light.primary", "themes.Index 3.name"), or
// "root" for the empty path (the top of the document).
std::string codingPathText(const CodingPath& path);

// Why a value could not be decoded.
struct DecodingError {
    enum class Kind {
        typeMismatch,   // the value is of another JSON type
        valueNotFound,  // the value is null where one is required
        keyNotFound,    // a required member is absent
        dataCorrupted,  // the value has the right type but cannot be used
    };
    Kind kind;
    // Path of the value that failed; for keyNotFound the path of the object that lacks the key.
    CodingPath codingPath;
    // The missing member's name (keyNotFound only).
    std::string key;
    // What went wrong, in English ("Expected to decode String but found a number instead.").
    std::string debugDescription;

    // The description with its path: "<debugDescription> (at <path>)".
    std::string description() const;
};

// Reads typed values out of a JsonValue, recording the first failure.
//
// Reads never stop the caller: after a failure every read returns an empty value and the
// first error stays in error(). So a decoding function reads straight through, then checks
// once:
//
//   fnd::JsonDecoder decoder(document);
//   auto root = decoder.root();
//   theme.name = root.string("name");
//   theme.radii.small = root.member("radii").number("small");
//   for (auto item : root.member("tags").elements()) tags.push_back(item.string());
//   if (decoder.failed()) return *decoder.error();
//
// Required reads fail with keyNotFound when the member is absent, valueNotFound when it is
// null and typeMismatch for another type. Optional reads (optionalString, ...) give nullopt
// for an absent or null member and fail only on another type. Integers accept 3 and 3.0;
// 3.5 or a value outside the requested range fails with dataCorrupted. A decoder built on a
// named document refers to it (the document must outlive the decoder and its nodes); one built
// on a temporary keeps it. Nodes refer to their decoder, which therefore neither copies nor moves.
class JsonDecoder {
public:
    explicit JsonDecoder(const JsonValue& document, CodingPath basePath = {});
    explicit JsonDecoder(JsonValue&& document, CodingPath basePath = {});
    JsonDecoder(const JsonDecoder&) = delete;
    JsonDecoder& operator=(const JsonDecoder&) = delete;

    // A position in the document, reading through the decoder that made it.
    class Node {
    public:
        const CodingPath& codingPath() const noexcept { return path_; }
        // The JSON value here (a null value after a failure or for a missing member).
        const JsonValue& value() const noexcept;
        bool isNull() const noexcept { return value().isNull(); }
        bool contains(std::string_view key) const;
        // Member names of an object (sorted), fails for other types.
        std::vector<std::string> keys() const;

        // This value, typed.
        std::string string() const;
        double number() const;
        std::int64_t integer() const;
        // Integer within [minimum, maximum]; outside is dataCorrupted.
        std::int64_t integer(std::int64_t minimum, std::int64_t maximum) const;
        bool boolean() const;
        std::vector<Node> elements() const;        // of an array
        std::vector<std::string> strings() const;  // an array of strings

        // A required member, typed.
        Node member(std::string_view key) const;
        std::string string(std::string_view key) const;
        double number(std::string_view key) const;
        std::int64_t integer(std::string_view key) const;
        bool boolean(std::string_view key) const;
        std::vector<std::string> strings(std::string_view key) const;

        // An optional member: nullopt when absent or null.
        std::optional<Node> optionalMember(std::string_view key) const;
        std::optional<std::string> optionalString(std::string_view key) const;
        std::optional<double> optionalNumber(std::string_view key) const;
        std::optional<std::int64_t> optionalInteger(std::string_view key) const;
        std::optional<bool> optionalBoolean(std::string_view key) const;

        // The case name of the enumeration-with-payload form {"<case>":{...}}: the single
        // member's name; dataCorrupted unless the object has exactly one member. Read the
        // payload with member(caseName).member("_0").
        std::string enumCaseName() const;

        // Records a dataCorrupted failure at this position ("Invalid colour ...").
        void fail(std::string debugDescription) const;
        // Records any failure (the first one is kept).
        void fail(DecodingError error) const;

    private:
        friend class JsonDecoder;
        Node(JsonDecoder* decoder, const JsonValue* value, CodingPath path)
            : decoder_(decoder), value_(value), path_(std::move(path)) {}
        bool expect(JsonValue::Type wanted, const char* typeName) const;
        static bool hasFailed(const Node& node);
        Node child(const JsonValue* value, CodingKey key) const;
        JsonDecoder* decoder_;
        const JsonValue* value_;
        CodingPath path_;
    };

    Node root();

    bool failed() const noexcept { return error_.has_value(); }
    // The first failure (empty when decoding succeeded).
    const std::optional<DecodingError>& error() const noexcept { return error_; }

private:
    void record(DecodingError error);
    std::shared_ptr<const JsonValue> owned_;
    const JsonValue* document_;
    CodingPath basePath_;
    std::optional<DecodingError> error_;
};

}  // namespace fnd
