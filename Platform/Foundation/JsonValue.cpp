/*
 * Implements a JSON value as a variant with separate alternatives for signed, unsigned and
 * floating numbers. The accessors return an empty optional or a null pointer when the type does
 * not match, so callers can test and read in one step; only operator[] aborts on misuse. The
 * number functions depend on one rule, set up by unsignedStorage: an unsigned value that fits
 * int64 is stored as signed. asExactInteger and the equality operator both build on it.
 */
#include "Platform/Foundation/JsonValue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace fnd {

namespace {

// Integers that fit int64 are kept signed so that equal values have one representation.
JsonValue::Storage unsignedStorage(unsigned long long value) {
    // Compared as unsigned, so nothing is converted to a negative number: 2^63 - 1 is stored
    // signed, 2^63 stays unsigned.
    if (value <= static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max())) {
        return static_cast<std::int64_t>(value);
    }
    return static_cast<std::uint64_t>(value);
}

}  // namespace

JsonValue::JsonValue(unsigned long value) : storage_(unsignedStorage(value)) {}
JsonValue::JsonValue(unsigned long long value) : storage_(unsignedStorage(value)) {}

// Wraps the payloads under numbered labels: case "dark" with payloads 1 and 2 becomes
// {"dark":{"_0":1,"_1":2}}, and without payloads {"dark":{}}. JsonDecoder's enumCaseName reads the
// case name back from this form.
JsonValue JsonValue::enumCase(std::string caseName, std::vector<JsonValue> payloads) {
    JsonObject fields;
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        std::string label = "_";
        label += std::to_string(i);
        fields.emplace(std::move(label), std::move(payloads[i]));
    }
    JsonObject wrapper;
    wrapper.emplace(std::move(caseName), JsonValue(std::move(fields)));
    return JsonValue(std::move(wrapper));
}

JsonValue::Type JsonValue::type() const noexcept {
    // The numbers are the positions of the alternatives in Storage, so reordering those means
    // changing this switch too.
    switch (storage_.index()) {
        case 0: return Type::null;
        case 1: return Type::boolean;
        case 2: return Type::integer;
        case 3: return Type::unsignedInteger;
        case 4: return Type::floating;
        case 5: return Type::string;
        case 6: return Type::array;
        default: return Type::object;
    }
}

bool JsonValue::isNumber() const noexcept {
    auto t = type();
    return t == Type::integer || t == Type::unsignedInteger || t == Type::floating;
}

bool JsonValue::isIntegerLiteral() const noexcept {
    auto t = type();
    return t == Type::integer || t == Type::unsignedInteger;
}

std::optional<bool> JsonValue::asBool() const {
    if (auto* b = std::get_if<bool>(&storage_)) return *b;
    return std::nullopt;
}

// Converts any number, rounding integers that a double cannot hold: 9007199254740993 (2^53 + 1)
// gives 9007199254740992.
std::optional<double> JsonValue::asDouble() const {
    if (auto* i = std::get_if<std::int64_t>(&storage_)) return static_cast<double>(*i);
    if (auto* u = std::get_if<std::uint64_t>(&storage_)) return static_cast<double>(*u);
    if (auto* d = std::get_if<double>(&storage_)) return *d;
    return std::nullopt;
}

std::optional<std::int64_t> JsonValue::asExactInteger() const {
    if (auto* i = std::get_if<std::int64_t>(&storage_)) return *i;
    if (std::holds_alternative<std::uint64_t>(storage_)) return std::nullopt;  // above int64
    if (auto* d = std::get_if<double>(&storage_)) {
        // 2^63 is exactly representable; every double below it in magnitude converts safely.
        constexpr double limit = 9223372036854775808.0;
        // Infinity and NaN go first, then fractions: 3.5 truncates to 3 and differs. The bounds
        // are uneven because int64 holds -2^63 but not 2^63. Converting a double outside them
        // would be undefined behaviour.
        if (!std::isfinite(*d) || std::trunc(*d) != *d || *d >= limit || *d < -limit) return std::nullopt;
        return static_cast<std::int64_t>(*d);
    }
    return std::nullopt;
}

const std::string* JsonValue::asString() const { return std::get_if<std::string>(&storage_); }
const JsonArray* JsonValue::asArray() const { return std::get_if<JsonArray>(&storage_); }
JsonArray* JsonValue::asArray() { return std::get_if<JsonArray>(&storage_); }
const JsonObject* JsonValue::asObject() const { return std::get_if<JsonObject>(&storage_); }
JsonObject* JsonValue::asObject() { return std::get_if<JsonObject>(&storage_); }

// Null both for a missing key and for a value that is not an object. The pointer refers to the
// member inside this value, not to a copy.
const JsonValue* JsonValue::find(std::string_view key) const {
    auto* object = asObject();
    if (!object) return nullptr;
    auto it = object->find(key);
    return it == object->end() ? nullptr : &it->second;
}

JsonValue& JsonValue::operator[](std::string_view key) {
    // Null turns into an empty object, so nested members can be assigned in one go, as in
    // v["a"]["b"] = 1 on a null v.
    if (isNull()) storage_ = JsonObject{};
    auto* object = asObject();
    if (!object) {
        std::fprintf(stderr, "fnd::JsonValue: member access on %s\n", describe(type()));
        std::abort();
    }
    auto it = object->find(key);
    // A missing member is inserted as null, so even a mere look through this operator adds it;
    // find() does not.
    if (it == object->end()) it = object->emplace(std::string(key), JsonValue()).first;
    return it->second;
}

// Counts elements or members; everything else gives 0, including a string, whatever its length.
std::size_t JsonValue::size() const noexcept {
    if (auto* a = asArray()) return a->size();
    if (auto* o = asObject()) return o->size();
    return 0;
}

bool operator==(const JsonValue& a, const JsonValue& b) {
    if (a.isNumber() && b.isNumber()) {
        // Comparing the storage is enough here because equal integers share one representation.
        if (a.isIntegerLiteral() && b.isIntegerLiteral()) return a.storage_ == b.storage_;
        auto x = a.asExactInteger(), y = b.asExactInteger();
        // Whole numbers are compared as integers, so 3 equals 3.0, and 2^53 + 1 differs from the
        // double 2^53 although both round to the same double. Other mixtures, such as 3 and 3.5,
        // are compared as doubles, where NaN equals nothing.
        if (x && y) return *x == *y;
        return *a.asDouble() == *b.asDouble();
    }
    return a.storage_ == b.storage_;
}

// The phrases carry their article because they are set into messages as they are, as in "but found
// a number instead". The three number types share one phrase.
const char* JsonValue::describe(Type type) {
    switch (type) {
        case Type::null: return "null";
        case Type::boolean: return "a Boolean";
        case Type::integer:
        case Type::unsignedInteger:
        case Type::floating: return "a number";
        case Type::string: return "a string";
        case Type::array: return "an array";
        case Type::object: return "an object";
    }
    return "a value";
}

}  // namespace fnd
