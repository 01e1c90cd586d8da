/*
 * Reads typed values out of a JsonValue through nodes, each pairing a pointer into the document
 * with the coding path that led there. Typed reads first call expect(), which checks the type and
 * the error slot in the decoder that all its nodes share. The first failure fills that slot and is
 * never replaced or cleared; from then on reads return empty values without looking at the
 * document. This is what lets member() hand out a node with no value behind it after a failure.
 */
#include "Platform/Foundation/JsonDecoder.h"

#include <limits>

namespace fnd {

namespace {

// A static object, so that value() can return a reference that stays valid.
const JsonValue& nullValue() {
    static const JsonValue value;
    return value;
}

}  // namespace

// The variant has just two alternatives, so whatever is not a name is an index: 3 gives "Index 3".
std::string CodingKey::text() const {
    if (auto* name = std::get_if<std::string>(&value)) return *name;
    return "Index " + std::to_string(std::get<std::size_t>(value));
}

std::string codingPathText(const CodingPath& path) {
    if (path.empty()) return "root";
    std::string text;
    for (const auto& key : path) {
        if (!text.empty()) text += '.';
        text += key.text();
    }
    return text;
}

std::string DecodingError::description() const { return debugDescription + " (at " + codingPathText(codingPath) + ")"; }

JsonDecoder::JsonDecoder(const JsonValue& document, CodingPath basePath)
    : document_(&document), basePath_(std::move(basePath)) {}

// Relies on owned_ being declared before document_ in the class: members are initialised in
// declaration order, and document_ takes its pointer from owned_.
JsonDecoder::JsonDecoder(JsonValue&& document, CodingPath basePath)
    : owned_(std::make_shared<const JsonValue>(std::move(document))),
      document_(owned_.get()),
      basePath_(std::move(basePath)) {}

// Each path starts with basePath_, so a decoder for a part of a larger document can report errors
// with their full position.
JsonDecoder::Node JsonDecoder::root() { return Node(this, document_, basePath_); }

// Keeps the first error only, as later ones may merely follow from it.
void JsonDecoder::record(DecodingError error) {
    if (!error_) error_ = std::move(error);
}

const JsonValue& JsonDecoder::Node::value() const noexcept {
    // Unlike the typed reads, this records nothing. The pointer is null for the node of a missing
    // member.
    return value_ && !decoder_->failed() ? *value_ : nullValue();
}

// The path is copied for each step down, so nodes are independent of their parents but still need
// the decoder.
JsonDecoder::Node JsonDecoder::Node::child(const JsonValue* value, CodingKey key) const {
    CodingPath path = path_;
    path.push_back(std::move(key));
    return Node(decoder_, value, std::move(path));
}

bool JsonDecoder::Node::expect(JsonValue::Type wanted, const char* typeName) const {
    // Must come before the dereference below. A node gets a null pointer only from member(), and
    // only when a failure is already on record, so getting past this line means value_ points to
    // something.
    if (decoder_->failed()) return false;
    const JsonValue& here = *value_;
    auto actual = here.type();
    // Asking for floating accepts all number types; whether an integer fits is left to integer().
    bool matches = actual == wanted || (wanted == JsonValue::Type::floating && here.isNumber());
    if (matches) return true;
    if (actual == JsonValue::Type::null) {
        fail(DecodingError{DecodingError::Kind::valueNotFound,
                           path_,
                           {},
                           std::string("Expected ") + typeName + " value but found null instead."});
    } else {
        fail(DecodingError{
            DecodingError::Kind::typeMismatch,
            path_,
            {},
            std::string("Expected to decode ") + typeName + " but found " + JsonValue::describe(actual) + " instead."});
    }
    return false;
}

// Goes through value(), so it is false for a value that is not an object and after a failure,
// without recording an error. A member that is present but null counts as contained.
bool JsonDecoder::Node::contains(std::string_view key) const { return value().find(key) != nullptr; }

std::vector<std::string> JsonDecoder::Node::keys() const {
    std::vector<std::string> names;
    if (!expect(JsonValue::Type::object, "Dictionary")) return names;
    for (const auto& member : *value_->asObject()) names.push_back(member.first);
    return names;
}

std::string JsonDecoder::Node::string() const {
    if (!expect(JsonValue::Type::string, "String")) return {};
    return *value_->asString();
}

double JsonDecoder::Node::number() const {
    if (!expect(JsonValue::Type::floating, "Double")) return 0;
    return *value_->asDouble();
}

std::int64_t JsonDecoder::Node::integer() const {
    return integer(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

std::int64_t JsonDecoder::Node::integer(std::int64_t minimum, std::int64_t maximum) const {
    // Accepts any number, so that 3.0 gets past the type check; asExactInteger then decides
    // whether it is whole.
    if (!expect(JsonValue::Type::floating, "Int")) return 0;
    auto exact = value_->asExactInteger();
    if (!exact || *exact < minimum || *exact > maximum) {
        std::string written;
        // Picks the text for the message. A value above the int64 range has no exact signed form
        // and is printed from its unsigned storage; a whole number outside the bounds, such as 300
        // for 0 to 255, prints as "300"; the rest, such as 3.5, goes through a double and prints
        // as "3.500000".
        if (auto u = std::get_if<std::uint64_t>(&value_->storage())) {
            written = std::to_string(*u);
        } else if (exact) {
            written = std::to_string(*exact);
        } else {
            written = std::to_string(*value_->asDouble());
        }
        fail("Parsed JSON number <" + written + "> does not fit in the expected integer range.");
        return 0;
    }
    return *exact;
}

bool JsonDecoder::Node::boolean() const {
    if (!expect(JsonValue::Type::boolean, "Bool")) return false;
    return *value_->asBool();
}

std::vector<JsonDecoder::Node> JsonDecoder::Node::elements() const {
    std::vector<Node> nodes;
    if (!expect(JsonValue::Type::array, "Array")) return nodes;
    const JsonArray& array = *value_->asArray();
    nodes.reserve(array.size());
    // The nodes point into the array itself, so the document must not change while they are in
    // use.
    for (std::size_t i = 0; i < array.size(); ++i) nodes.push_back(child(&array[i], i));
    return nodes;
}

std::vector<std::string> JsonDecoder::Node::strings() const {
    std::vector<std::string> texts;
    for (const Node& element : elements()) {
        texts.push_back(element.string());
        // All or nothing: ["a",1] returns an empty list, with the error at Index 1, rather than
        // "a" followed by a placeholder.
        if (decoder_->failed()) return {};
    }
    return texts;
}

JsonDecoder::Node JsonDecoder::Node::member(std::string_view key) const {
    if (!expect(JsonValue::Type::object, "Dictionary")) return child(nullptr, std::string(key));
    const JsonValue* found = value_->find(key);
    if (!found) {
        // The error carries the path of the object and names the missing key separately, while the
        // node returned below has the key in its path. Chained reads on that node are harmless
        // because the failure is now recorded.
        fail(DecodingError{DecodingError::Kind::keyNotFound, path_, std::string(key),
                           "No value associated with key \"" + std::string(key) + "\"."});
        return child(nullptr, std::string(key));
    }
    return child(found, std::string(key));
}

std::string JsonDecoder::Node::string(std::string_view key) const { return member(key).string(); }
double JsonDecoder::Node::number(std::string_view key) const { return member(key).number(); }
std::int64_t JsonDecoder::Node::integer(std::string_view key) const { return member(key).integer(); }
bool JsonDecoder::Node::boolean(std::string_view key) const { return member(key).boolean(); }
std::vector<std::string> JsonDecoder::Node::strings(std::string_view key) const { return member(key).strings(); }

std::optional<JsonDecoder::Node> JsonDecoder::Node::optionalMember(std::string_view key) const {
    if (!expect(JsonValue::Type::object, "Dictionary")) return std::nullopt;
    const JsonValue* found = value_->find(key);
    // Absent and null are treated alike, but the node itself must be an object, or this is a
    // failure and not just nullopt.
    if (!found || found->isNull()) return std::nullopt;
    return child(found, std::string(key));
}

namespace {

// An optional member read with `read`: nullopt when absent, null, or after a failure.
template <class Value>
std::optional<Value> readOptional(const JsonDecoder::Node& node, std::string_view key,
                                  bool (*hasFailed)(const JsonDecoder::Node&),
                                  Value (JsonDecoder::Node::*read)() const) {
    // Also empty when the decoder had failed earlier, so the read below starts from a clean state.
    auto member = node.optionalMember(key);
    if (!member) return std::nullopt;
    Value value = ((*member).*read)();
    // A failed read returns a placeholder such as 0 or an empty string; this check keeps it from
    // looking like a real value.
    if (hasFailed(node)) return std::nullopt;
    return value;
}

}  // namespace

// Passed to readOptional as a pointer, because that free function has no access to the private
// decoder_.
bool JsonDecoder::Node::hasFailed(const Node& node) { return node.decoder_->failed(); }

std::optional<std::string> JsonDecoder::Node::optionalString(std::string_view key) const {
    // Node::string is overloaded; the parameter type of readOptional selects the version without
    // arguments. The same goes for the three functions below.
    return readOptional<std::string>(*this, key, hasFailed, &Node::string);
}

std::optional<double> JsonDecoder::Node::optionalNumber(std::string_view key) const {
    return readOptional<double>(*this, key, hasFailed, &Node::number);
}

std::optional<std::int64_t> JsonDecoder::Node::optionalInteger(std::string_view key) const {
    return readOptional<std::int64_t>(*this, key, hasFailed, &Node::integer);
}

std::optional<bool> JsonDecoder::Node::optionalBoolean(std::string_view key) const {
    return readOptional<bool>(*this, key, hasFailed, &Node::boolean);
}

std::string JsonDecoder::Node::enumCaseName() const {
    if (!expect(JsonValue::Type::object, "Dictionary")) return {};
    const JsonObject& object = *value_->asObject();
    // Both {} and an object with two members are refused, so begin() below is valid.
    // {"dark":{"_0":1}} gives "dark".
    if (object.size() != 1) {
        fail("Invalid number of keys found, expected one.");
        return {};
    }
    return object.begin()->first;
}

void JsonDecoder::Node::fail(std::string debugDescription) const {
    fail(DecodingError{DecodingError::Kind::dataCorrupted, path_, {}, std::move(debugDescription)});
}

// Const because the error goes into the decoder; the node itself does not change.
void JsonDecoder::Node::fail(DecodingError error) const { decoder_->record(std::move(error)); }

}  // namespace fnd
