/*
 * Checks JSON grammar with one forward pass over a string view, keeping a single read position and
 * building no values. checkJsonSyntax first refuses text that is not UTF-8, then hands it to a
 * scanner that runs once from start to end. Nesting lives in a vector of expected closing brackets
 * instead of the call stack, so depth costs heap bytes, not stack frames. The helper scans move
 * the shared position past what they accept. After a failure the position is left where it
 * stopped, and the whole result becomes invalid.
 */
#include "DODivadThemes/internal/JsonSyntax.h"

#include "Platform/Foundation/Unicode.h"

#include <optional>
#include <vector>

namespace pelyx_themes {
namespace {

class SyntaxScanner {
public:
    explicit SyntaxScanner(std::string_view text) : text_(text) {}

    JsonTopLevel run()
    {
        // A leading UTF-8 byte order mark is skipped once, here only. Anywhere else between tokens
        // those bytes are refused, because skipWhiteSpace does not know them.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF")
            position_ = 3;
        skipWhiteSpace();
        // A bare scalar such as 42 or "theme" is refused here, so scanDocument always starts on an
        // opening bracket.
        if (atEnd() || (peek() != '{' && peek() != '['))
            return JsonTopLevel::invalid;
        const JsonTopLevel top = peek() == '{' ? JsonTopLevel::object : JsonTopLevel::array;
        if (!scanDocument())
            return JsonTopLevel::invalid;
        // scanDocument stops right after the outermost value closes, so a document followed by x
        // ends up invalid here.
        skipWhiteSpace();
        return atEnd() ? top : JsonTopLevel::invalid;
    }

private:
    // The OrClose states exist only directly after an opening bracket. After a comma the plain
    // value or key state applies, which is why [] passes and [1,] does not.
    enum class State { value, valueOrClose, key, keyOrClose, colon, afterValue };

    bool scanDocument()
    {
        std::vector<char> open; // the closing bracket of every open container
        State state = State::value;
        while (true) {
            skipWhiteSpace();
            // This test must come before the end-of-text test, since a complete document usually
            // ends exactly here. It also guarantees that open is not empty when the afterValue
            // case calls back().
            if (state == State::afterValue && open.empty())
                return true;
            if (atEnd())
                return false;
            const char next = peek();
            switch (state) {
            case State::valueOrClose:
            case State::value:
                if (state == State::valueOrClose && next == ']') {
                    ++position_;
                    open.pop_back();
                    state = State::afterValue;
                } else if (next == '{' || next == '[') {
                    ++position_;
                    // Storing the expected closer rather than the opener lets afterValue compare
                    // directly. For {"a":[1]} the vector grows to }], then ] and } are taken off
                    // in turn.
                    open.push_back(next == '{' ? '}' : ']');
                    state = next == '{' ? State::keyOrClose : State::valueOrClose;
                } else if (!scanScalar()) {
                    return false;
                } else {
                    state = State::afterValue;
                }
                break;
            case State::keyOrClose:
            case State::key:
                if (state == State::keyOrClose && next == '}') {
                    ++position_;
                    open.pop_back();
                    state = State::afterValue;
                } else if (next == '"' && scanString()) {
                    state = State::colon;
                } else {
                    return false;
                }
                break;
            case State::colon:
                if (next != ':')
                    return false;
                ++position_;
                state = State::value;
                break;
            case State::afterValue:
                // The character is consumed before it is judged; that is harmless, because a wrong
                // one ends the scan.
                ++position_;
                if (next == ',')
                    state = open.back() == '}' ? State::key : State::value;
                else if (next == open.back())
                    open.pop_back();
                else
                    return false;
                break;
            }
        }
    }

    bool scanScalar()
    {
        const char next = peek();
        if (next == '"')
            return scanString();
        if (next == '-' || isDigit(next))
            return scanNumber();
        // Only the prefix is compared. In [truex] the literal matches, and the x is then refused
        // by the afterValue state.
        for (const std::string_view literal : {"true", "false", "null"}) {
            if (text_.substr(position_, literal.size()) == literal) {
                position_ += literal.size();
                return true;
            }
        }
        return false;
    }

    bool scanString()
    {
        ++position_; // opening quotation mark
        while (!atEnd()) {
            // The cast matters where char is signed: bytes from 0x80 up would otherwise be
            // negative and fail the control character test below.
            const auto byte = static_cast<unsigned char>(text_[position_++]);
            if (byte == '"')
                return true;
            if (byte < 0x20)
                return false;
            if (byte == '\\' && !scanEscape())
                return false;
        }
        return false;
    }

    bool scanEscape()
    {
        if (atEnd())
            return false;
        const char escaped = text_[position_++];
        if (std::string_view("\"\\/bfnrt").find(escaped) != std::string_view::npos)
            return true;
        if (escaped != 'u')
            return false;
        const auto unit = scanHexUnit();
        if (!unit)
            return false;
        if (*unit >= 0xDC00 && *unit <= 0xDFFF)
            return false; // a low surrogate alone
        if (*unit < 0xD800 || *unit > 0xDBFF)
            return true;
        // A high surrogate must be followed by an escaped low surrogate.
        if (text_.substr(position_, 2) != "\\u")
            return false;
        position_ += 2;
        const auto low = scanHexUnit();
        return low && *low >= 0xDC00 && *low <= 0xDFFF;
    }

    std::optional<unsigned> scanHexUnit()
    {
        // The position never passes the end of the text, so this unsigned subtraction cannot wrap.
        // Four digits give at most 0xFFFF; 20AC builds up as 2, 32, 522, 8364.
        if (text_.size() - position_ < 4)
            return std::nullopt;
        unsigned unit = 0;
        for (int index = 0; index < 4; ++index) {
            const char digit = text_[position_++];
            unit *= 16;
            if (isDigit(digit))
                unit += static_cast<unsigned>(digit - '0');
            else if (digit >= 'a' && digit <= 'f')
                unit += static_cast<unsigned>(digit - 'a' + 10);
            else if (digit >= 'A' && digit <= 'F')
                unit += static_cast<unsigned>(digit - 'A' + 10);
            else
                return std::nullopt;
        }
        return unit;
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    bool scanNumber()
    {
        if (peekIs('-'))
            ++position_;
        // A leading zero stands alone. For 01 the scan succeeds after the 0, and the caller then
        // refuses the 1 because it is neither a comma nor a closing bracket.
        if (peekIs('0'))
            ++position_;
        else if (!scanDigits())
            return false;
        if (peekIs('.')) {
            ++position_;
            if (!scanDigits())
                return false;
        }
        if (peekIs('e') || peekIs('E')) {
            ++position_;
            if (peekIs('+') || peekIs('-'))
                ++position_;
            if (!scanDigits())
                return false;
        }
        return true;
    }

    // Returns false when there is no digit at all, which is what refuses "-", "1." and "1e".
    bool scanDigits()
    {
        const std::size_t start = position_;
        while (!atEnd() && isDigit(peek()))
            ++position_;
        return position_ > start;
    }

    void skipWhiteSpace()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++position_;
    }

    static bool isDigit(char character) { return character >= '0' && character <= '9'; }
    bool atEnd() const { return position_ >= text_.size(); }
    // Reads without a bounds check, so callers must test atEnd() first or go through peekIs.
    char peek() const { return text_[position_]; }
    bool peekIs(char character) const { return !atEnd() && peek() == character; }

    std::string_view text_;
    std::size_t position_ = 0;
};

} // namespace

JsonTopLevel checkJsonSyntax(std::string_view text)
{
    // Needed before the scan, because scanString lets every byte from 0x80 up through without
    // looking at how the bytes combine.
    if (!fnd::isValidUtf8(text))
        return JsonTopLevel::invalid;
    return SyntaxScanner(text).run();
}

} // namespace pelyx_themes
