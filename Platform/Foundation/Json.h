#pragma once

// Reading and writing JSON text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/JsonValue.h"
#include "Platform/Foundation/Result.h"

namespace fnd {

// Why JSON text could not be read or written.
struct JsonError {
    enum class Kind {
        tooLarge,        // more bytes than the limit
        tooDeep,         // containers nested deeper than the limit
        invalidUtf8,     // the bytes are not UTF-8
        syntax,          // not JSON (or a top-level scalar where only containers are allowed)
        notSerializable  // writing: a NaN or infinite number
    };
    Kind kind;
    std::string message;     // readable, English
    std::size_t offset = 0;  // byte offset of the failure when reading
    // For tooDeep: the type of the top-level value (the text is otherwise valid JSON).
    std::optional<JsonValue::Type> topLevelType;
};

struct JsonReadOptions {
    // Largest input accepted, in bytes. Exactly this many pass.
    std::size_t maximumBytes = 64 * 1024 * 1024;
    // Deepest container nesting accepted: "[]" and "{}" have depth 1, "[[1]]" depth 2; scalars 0.
    // Enforced while parsing, so no input can exhaust the stack: containers below the limit are
    // only checked for syntax, never built.
    std::size_t maximumDepth = 512;
    // Accept a scalar ("3", "\"text\"") at the top level, not only an object or an array.
    bool allowsFragments = false;
};

// Parses JSON text (RFC 8259). A leading UTF-8 byte-order mark is skipped. Checks, in this
// order, the size limit, UTF-8 validity, the syntax of the whole text (including the rule on
// top-level scalars; nothing but white space may follow the value, and no NUL byte may stand
// anywhere), then the depth limit; each failure is its own JsonError kind, so a text
// that is both broken and too deep reports syntax. Duplicate object members keep the last value.
Result<JsonValue, JsonError> parseJson(std::string_view text, const JsonReadOptions& options = {});

struct JsonWriteOptions {
    // Two-space indentation, one member or element per line, `"key" : value`.
    bool isPrettyPrinted = false;
    // Write "/" as "\/" (off: slashes are written as they are).
    bool escapesSlashes = false;
};

// Writes JSON text. Object members are always in sorted key order. Doubles are written in
// the shortest form that reads back to the same double ("0.1", "1e+20"; whole doubles without
// a fraction, "3"); strings as UTF-8 with only quotation mark, backslash and control
// characters escaped. Pretty output has no trailing line break; empty containers are "[]"
// and "{}". Fails only for NaN or infinite numbers.
Result<std::string, JsonError> writeJson(const JsonValue& value, const JsonWriteOptions& options = {});
// writeJson with pretty printing.
Result<std::string, JsonError> writePrettyJson(const JsonValue& value);

}  // namespace fnd
