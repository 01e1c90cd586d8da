#pragma once

// fnd::JsonValue: a JSON document in memory.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace fnd {

class JsonValue;
using JsonArray = std::vector<JsonValue>;
// Objects keep their members sorted by key (byte order), which is also the order written.
using JsonObject = std::map<std::string, JsonValue, std::less<>>;

// One JSON value: null, a Boolean, a number, a string, an array or an object.
//
// Numbers remember how they were written: an integer literal ("3", "-7") is held as a signed
// or unsigned 64-bit integer, anything with a fraction or an exponent ("3.0", "1e3") as a
// double. asExactInteger() accepts both when the value is a whole number in range, so 3 and
// 3.0 read as 3 while 3.5 and 1e30 do not.
//
//   fnd::JsonValue doc = fnd::JsonObject{{"name", "Ocean"}, {"radii", fnd::JsonArray{4, 8.5}}};
//   doc["schemaVersion"] = 1;
//
// A JsonValue owns its children. Values built by the parser are bounded in depth; a value
// built by hand nested tens of thousands deep can exhaust the stack when destroyed.
class JsonValue {
public:
    enum class Type { null, boolean, integer, unsignedInteger, floating, string, array, object };

    JsonValue() = default;  // null
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : storage_(value) {}
    JsonValue(int value) : storage_(static_cast<std::int64_t>(value)) {}
    JsonValue(long value) : storage_(static_cast<std::int64_t>(value)) {}
    JsonValue(long long value) : storage_(static_cast<std::int64_t>(value)) {}
    JsonValue(unsigned value) : storage_(static_cast<std::int64_t>(value)) {}
    JsonValue(unsigned long value);
    JsonValue(unsigned long long value);
    JsonValue(double value) : storage_(value) {}
    JsonValue(const char* value) : storage_(std::string(value ? value : "")) {}
    JsonValue(std::string value) : storage_(std::move(value)) {}
    JsonValue(std::string_view value) : storage_(std::string(value)) {}
    JsonValue(JsonArray value) : storage_(std::move(value)) {}
    JsonValue(JsonObject value) : storage_(std::move(value)) {}

    // The enumeration-with-payload form {"<caseName>":{"_0":payload0,"_1":payload1,...}};
    // a case without payload is {"<caseName>":{}}.
    static JsonValue enumCase(std::string caseName, std::vector<JsonValue> payloads = {});

    Type type() const noexcept;
    bool isNull() const noexcept { return type() == Type::null; }
    bool isBool() const noexcept { return type() == Type::boolean; }
    // Any of the three number types.
    bool isNumber() const noexcept;
    // An integer literal (signed or unsigned), not a fraction or exponent form.
    bool isIntegerLiteral() const noexcept;
    bool isString() const noexcept { return type() == Type::string; }
    bool isArray() const noexcept { return type() == Type::array; }
    bool isObject() const noexcept { return type() == Type::object; }

    // Typed reads: nullopt (or nullptr) when the value is of another type.
    std::optional<bool> asBool() const;
    // Any number as a double (a large integer may round).
    std::optional<double> asDouble() const;
    // A number that is a whole value in the range of int64 (3, 3.0, -2e3), else nullopt.
    std::optional<std::int64_t> asExactInteger() const;
    const std::string* asString() const;
    const JsonArray* asArray() const;
    JsonArray* asArray();
    const JsonObject* asObject() const;
    JsonObject* asObject();

    // Member of an object (nullptr when this is not an object or has no such member).
    const JsonValue* find(std::string_view key) const;
    // Member access that turns a null value into an object and inserts the member.
    // Stops the program when this is neither null nor an object.
    JsonValue& operator[](std::string_view key);
    // Number of elements or members; 0 for other types.
    std::size_t size() const noexcept;

    // Structural equality; numbers compare by value across their types (1 == 1.0).
    friend bool operator==(const JsonValue& a, const JsonValue& b);

    // Readable type name for messages: "null", "a Boolean", "a number", "a string",
    // "an array", "an object".
    static const char* describe(Type type);

    using Storage =
        std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, JsonArray, JsonObject>;
    const Storage& storage() const noexcept { return storage_; }

private:
    Storage storage_{nullptr};
};

}  // namespace fnd
