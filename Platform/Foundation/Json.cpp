/*
 * Turns JSON text into a JsonValue tree and back. parseJson screens the raw bytes first, then runs
 * the nlohmann parser, whose events drive a TreeBuilder: opening a container pushes a frame,
 * closing one pops it and hands the finished value to its parent, and the outermost value becomes
 * the result. Nesting that is too deep does not stop the parser; it sets a flag that parseJson
 * looks at only after the syntax has been judged. Writing goes the other way: a Writer walks the
 * tree, appending to one string, and a false result from any level ends the walk.
 */
#include "Platform/Foundation/Json.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Platform/Foundation/Unicode.h"

namespace fnd {

namespace {

// Builds a JsonValue from parser events with an explicit stack, refusing containers deeper
// than the limit the moment they open, so neither the parser nor the builder recurses.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TreeBuilder(std::size_t maximumDepth) : maximumDepth_(maximumDepth) {}

    // Beyond the depth limit the text is still read to the end for its syntax, but nothing is
    // built: only the nesting level is counted.
    bool null() override { return add(JsonValue()); }
    // Returning true from an event tells the parser to go on; false makes sax_parse stop and
    // return false.
    bool boolean(bool value) override { return add(JsonValue(value)); }
    bool number_integer(number_integer_t value) override { return add(JsonValue(static_cast<long long>(value))); }
    bool number_unsigned(number_unsigned_t value) override {
        return add(JsonValue(static_cast<unsigned long long>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return add(JsonValue(value)); }
    bool string(string_t& value) override { return add(JsonValue(std::move(value))); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return open(JsonValue(JsonObject{}), JsonValue::Type::object); }
    // The key waits in the object's own frame until its value is complete. If that value is a
    // container, new frames are pushed above this one and the key is used only when they have
    // closed.
    bool key(string_t& value) override {
        if (!isTooDeep_) stack_.back().pendingKey = std::move(value);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(JsonValue(JsonArray{}), JsonValue::Type::array); }
    bool end_array() override { return close(); }

    // The parser's position counts the characters read, so the last one read is at position - 1:
    // position 5 gives offset 4. Zero is kept as it is because subtracting from an unsigned zero
    // would wrap around.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        errorOffset_ = position > 0 ? position - 1 : 0;
        errorMessage_ = error.what();
        return false;
    }

    bool isTooDeep() const noexcept { return isTooDeep_; }
    // Set by the first container to open, so it stays empty for a top-level scalar. parseJson uses
    // that to recognise fragments.
    std::optional<JsonValue::Type> topLevelType() const noexcept { return topLevelType_; }
    std::size_t errorOffset() const noexcept { return errorOffset_; }
    const std::string& errorMessage() const noexcept { return errorMessage_; }
    // Moves the tree out, so it is good for one call, after a successful parse that was not too
    // deep.
    JsonValue takeResult() { return std::move(result_); }

private:
    // One container still being filled. pendingKey has a meaning only when the container is an
    // object.
    struct Frame {
        JsonValue container;
        std::string pendingKey;
    };

    bool open(JsonValue container, JsonValue::Type type) {
        if (!topLevelType_) topLevelType_ = type;
        // The stack size is the number of containers already open. With a limit of 1, "[[1]]"
        // opens its outer array at size 0 and is refused at the inner one, at size 1; a limit of 0
        // refuses every container and lets only scalars through.
        if (isTooDeep_ || stack_.size() >= maximumDepth_) {
            if (!isTooDeep_) stack_.clear();  // the document will not be used
            isTooDeep_ = true;
            return true;
        }
        stack_.push_back(Frame{std::move(container), {}});
        return true;
    }

    bool close() {
        // Once too deep, the stack is empty and must not be touched: the closing events still
        // arrive for containers that have no frame.
        if (isTooDeep_) return true;
        // The container is moved out before the pop, which destroys its frame. Only then is the
        // parent on top, where add() expects it.
        JsonValue finished = std::move(stack_.back().container);
        stack_.pop_back();
        return add(std::move(finished));
    }

    bool add(JsonValue value) {
        if (isTooDeep_) return true;
        // No open container means this is the top-level value, either a scalar or the outermost
        // container that close() has just popped.
        if (stack_.empty()) {
            result_ = std::move(value);
            return true;
        }
        // A frame holds either an array or an object, since open() is called with nothing else, so
        // a container that is not an array can be dereferenced as an object. Assigning through
        // operator[] lets a later duplicate key replace the earlier value: {"a":1,"a":2} ends with
        // 2.
        Frame& top = stack_.back();
        if (auto* array = top.container.asArray()) {
            array->push_back(std::move(value));
        } else {
            (*top.container.asObject())[std::move(top.pendingKey)] = std::move(value);
        }
        return true;
    }

    std::size_t maximumDepth_;
    std::vector<Frame> stack_;
    JsonValue result_;
    bool isTooDeep_ = false;
    std::optional<JsonValue::Type> topLevelType_;
    std::size_t errorOffset_ = 0;
    std::string errorMessage_;
};

// Leaves topLevelType empty; parseJson fills it in for tooDeep.
JsonError makeError(JsonError::Kind kind, std::string message, std::size_t offset = 0) {
    return JsonError{kind, std::move(message), offset};
}

// Writes a JsonValue. Recursion is bounded by the depth of the value, which the parser limits.
class Writer {
public:
    // Keeps a reference to the options, so they must outlive the writer.
    explicit Writer(const JsonWriteOptions& options) : options_(options) {}

    // Appends the value to out_ and returns false at the first number that cannot be written,
    // leaving partial text behind that the caller must drop. The depth serves only for
    // indentation. Each std::get matches the type tested by its case.
    bool write(const JsonValue& value, int depth) {
        switch (value.type()) {
            case JsonValue::Type::null: out_ += "null"; return true;
            case JsonValue::Type::boolean: out_ += *value.asBool() ? "true" : "false"; return true;
            case JsonValue::Type::integer: out_ += std::to_string(std::get<std::int64_t>(value.storage())); return true;
            case JsonValue::Type::unsignedInteger:
                out_ += std::to_string(std::get<std::uint64_t>(value.storage()));
                return true;
            case JsonValue::Type::floating: return writeDouble(std::get<double>(value.storage()));
            case JsonValue::Type::string: writeString(*value.asString()); return true;
            case JsonValue::Type::array: return writeArray(*value.asArray(), depth);
            case JsonValue::Type::object: return writeObject(*value.asObject(), depth);
        }
        return false;
    }

    std::string take() { return std::move(out_); }

private:
    bool writeDouble(double value) {
        // Must come before the conversion, since to_chars would happily produce "nan" or "inf",
        // which are not JSON.
        if (!std::isfinite(value)) return false;
        char buffer[64];
        // Shortest text that reads back to the same double.
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        // The result's error code needs no check: the shortest form of a double takes at most 24
        // characters, well within the buffer. to_chars adds no terminating NUL, hence the explicit
        // end pointer.
        out_.append(buffer, result.ptr);
        return true;
    }

    void writeString(const std::string& text) {
        out_ += '"';
        // The bytes are taken as unsigned so that those of multi-byte UTF-8 characters, 0x80 and
        // up, do not turn negative and pass for control characters below 0x20. They are copied
        // unchanged.
        for (unsigned char c : text) {
            switch (c) {
                case '"': out_ += "\\\""; break;
                case '\\': out_ += "\\\\"; break;
                case '\n': out_ += "\\n"; break;
                case '\r': out_ += "\\r"; break;
                case '\t': out_ += "\\t"; break;
                case '\b': out_ += "\\b"; break;
                case '\f': out_ += "\\f"; break;
                case '/': out_ += options_.escapesSlashes ? "\\/" : "/"; break;
                default:
                    if (c < 0x20) {
                        char escape[8];
                        std::snprintf(escape, sizeof escape, "\\u%04x", c);
                        out_ += escape;
                    } else {
                        out_ += static_cast<char>(c);
                    }
            }
        }
        out_ += '"';
    }

    // Does nothing in compact mode, so the container writers can call it unconditionally. Depth 2
    // gives a line break and four spaces.
    void newline(int depth) {
        if (!options_.isPrettyPrinted) return;
        out_ += '\n';
        out_.append(static_cast<std::size_t>(depth) * 2, ' ');
    }

    bool writeArray(const JsonArray& array, int depth) {
        // Returning early keeps the line breaks below out of an empty array.
        if (array.empty()) {
            out_ += "[]";
            return true;
        }
        out_ += '[';
        bool first = true;
        for (const auto& element : array) {
            // The comma goes before the line break, so it ends the previous element's line.
            // Pretty-printed at depth 0, [1,2] has its elements indented by two spaces and the
            // closing bracket at the margin.
            if (!first) out_ += ',';
            first = false;
            newline(depth + 1);
            if (!write(element, depth + 1)) return false;
        }
        newline(depth);
        out_ += ']';
        return true;
    }

    bool writeObject(const JsonObject& object, int depth) {
        if (object.empty()) {
            out_ += "{}";
            return true;
        }
        out_ += '{';
        bool first = true;
        // Members come out in the iteration order of JsonObject; nothing is sorted here.
        for (const auto& [key, member] : object) {
            if (!first) out_ += ',';
            first = false;
            newline(depth + 1);
            writeString(key);
            out_ += options_.isPrettyPrinted ? " : " : ":";
            if (!write(member, depth + 1)) return false;
        }
        newline(depth);
        out_ += '}';
        return true;
    }

    const JsonWriteOptions& options_;
    std::string out_;
};

}  // namespace

Result<JsonValue, JsonError> parseJson(std::string_view text, const JsonReadOptions& options) {
    // Checked first because it costs nothing, whereas the later checks read the whole text.
    if (text.size() > options.maximumBytes) {
        return makeError(JsonError::Kind::tooLarge, "The data is " + std::to_string(text.size()) +
                                                        " bytes; the limit is " + std::to_string(options.maximumBytes) +
                                                        ".");
    }
    std::size_t skipped = 0;
    // The mark is cut off before parsing, and its length is added back to reported offsets so that
    // they refer to the caller's text: a NUL at offset 4 of the body is reported as 7. A text
    // shorter than three bytes simply does not match.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") skipped = 3;
    std::string_view body = text.substr(skipped);
    if (!isValidUtf8(body)) return makeError(JsonError::Kind::invalidUtf8, "The data is not valid UTF-8.");
    // The parser takes a NUL byte for the end of the input, so whatever followed one would be
    // accepted unread; JSON allows none anywhere (not even inside a string, unescaped).
    if (const std::size_t nul = body.find('\0'); nul != std::string_view::npos)
        return makeError(JsonError::Kind::syntax,
                         "The data is not valid JSON: a NUL byte at offset " + std::to_string(nul + skipped) + ".",
                         nul + skipped);

    TreeBuilder builder(options.maximumDepth);
    bool parsed = nlohmann::json::sax_parse(body.begin(), body.end(), &builder, nlohmann::json::input_format_t::json,
                                            /*strict=*/true, /*ignore_comments=*/false);
    if (!parsed) {
        return makeError(JsonError::Kind::syntax, "The data is not valid JSON: " + builder.errorMessage(),
                         builder.errorOffset() + skipped);
    }
    // A top-level scalar parses without error but opens no container, so the missing type gives it
    // away. A document that is too deep has a type and passes on to the next check.
    if (!options.allowsFragments && !builder.topLevelType()) {
        return makeError(JsonError::Kind::syntax, "The data is not a JSON object or array.");
    }
    if (builder.isTooDeep()) {
        JsonError error = makeError(JsonError::Kind::tooDeep,
                                    "The data nests more than " + std::to_string(options.maximumDepth) + " levels.");
        error.topLevelType = builder.topLevelType();
        return error;
    }
    return builder.takeResult();
}

Result<std::string, JsonError> writeJson(const JsonValue& value, const JsonWriteOptions& options) {
    Writer writer(options);
    // On failure the partial text is discarded with the writer, so callers get either a complete
    // document or an error.
    if (!writer.write(value, 0)) {
        return makeError(JsonError::Kind::notSerializable, "A number is not finite; JSON cannot hold it.");
    }
    return writer.take();
}

Result<std::string, JsonError> writePrettyJson(const JsonValue& value) {
    JsonWriteOptions options;
    options.isPrettyPrinted = true;
    return writeJson(value, options);
}

}  // namespace fnd
