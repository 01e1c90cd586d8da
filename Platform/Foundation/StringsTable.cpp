/*
 * Turns the bytes of a strings file into a sorted key-value table. The contents are first decoded
 * to UTF-8, then one pass of the parser reads entry after entry, writing good ones to the table
 * and a line of text for each bad one to the problem list. A bad entry does not stop the pass: the
 * parser returns to where the entry began and skips a short way ahead. Only a comment left open
 * between entries ends the parse early.
 */
#include "Platform/Foundation/StringsTable.h"

#include <map>
#include <optional>

#include "Platform/Foundation/Unicode.h"
#include "Platform/Foundation/internal/Utf8.h"

namespace fnd {

namespace {

// Text of the file as UTF-8: UTF-16 when it starts with a byte-order mark, else UTF-8 (any
// ill-formed bytes replaced).
std::string decodeContents(std::string_view bytes) {
    // substr() shortens the range for contents under two bytes, so an empty file simply matches no
    // mark.
    bool isLittleEndian = bytes.substr(0, 2) == "\xFF\xFE";
    bool isBigEndian = bytes.substr(0, 2) == "\xFE\xFF";
    if (isLittleEndian || isBigEndian) {
        std::u16string units;
        // Starts after the two-byte mark and takes whole pairs; an odd last byte is dropped. The
        // little-endian bytes 41 00 give the unit 0x0041.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
            units += static_cast<char16_t>(isLittleEndian ? (second << 8 | first) : (first << 8 | second));
        }
        return fromUtf16(units);
    }
    // The mark must go, or it would be read as the first character of the first entry.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return isValidUtf8(bytes) ? std::string(bytes) : decodeUtf8Lossy(bytes);
}

// Must not accept white space, quotes, "=" or ";", since a bare word ends at the first character
// refused here.
bool isBareWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == ':' || c == '/' || c == '$' || c == '-' || c == '+';
}

// Gives -1 for a character that is no hex digit, which ends the digit loop of a \U escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A one-pass reader over the decoded text, with a position and a line counter that move together
// through advance(). It keeps only a view, so the text must outlive it; parse() holds the string
// in a local for that reason.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    void run(std::map<std::string, std::string, std::less<>>& entries, std::vector<std::string>& problems) {
        for (;;) {
            // Taken before skipping, because an open comment moves line_ to the end of the text.
            // The reported line is therefore where the skipped space began, which can be above the
            // comment itself.
            std::size_t commentLine = line_;
            if (!skipSpace()) {
                problems.push_back("line " + std::to_string(commentLine) + ": a comment is not closed");
                return;
            }
            if (atEnd()) return;
            // Kept for recovery: the token readers may run far past the entry before they fail.
            std::size_t entryStart = i_, entryLine = line_;
            std::string reason;
            // Reads `reason` when called, so it must be set before each call.
            auto recover = [&] {
                problems.push_back("line " + std::to_string(entryLine) + ": " + reason);
                skipBadEntry(entryStart, entryLine);
            };
            auto key = readToken(reason);
            if (!key) {
                recover();
                continue;
            }
            // The result is not needed here: an open comment leaves the position at the end of the
            // text, and the check that follows reports the entry.
            skipSpace();
            if (!atEnd() && peek() == ';') {
                advance();
                entries[*key] = *key;
                continue;
            }
            if (atEnd() || peek() != '=') {
                reason = "expected \"=\" or \";\"";
                recover();
                continue;
            }
            advance();
            skipSpace();
            auto value = readToken(reason);
            if (!value) {
                recover();
                continue;
            }
            skipSpace();
            if (atEnd() || peek() != ';') {
                reason = "expected \";\"";
                recover();
                continue;
            }
            advance();
            // Stored only once the ";" is seen, so a broken entry leaves no half-read value and
            // does not replace an earlier one of the same key.
            entries[*key] = std::move(*value);
        }
    }

private:
    bool atEnd() const { return i_ >= text_.size(); }
    // Needs !atEnd(), as does advance(); neither checks the position.
    char peek() const { return text_[i_]; }

    void advance() {
        if (text_[i_] == '\n') ++line_;
        ++i_;
    }

    // Skips white space and comments; false on an unterminated block comment.
    bool skipSpace() {
        while (!atEnd()) {
            char c = peek();
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
                advance();
            } else if (text_.substr(i_, 2) == "//") {
                while (!atEnd() && peek() != '\n') advance();
            } else if (text_.substr(i_, 2) == "/*") {
                std::size_t end = text_.find("*/", i_ + 2);
                if (end == std::string_view::npos) {
                    while (!atEnd()) advance();
                    return false;
                }
                while (i_ < end + 2) advance();
            } else {
                return true;
            }
        }
        return true;
    }

    std::optional<std::string> readToken(std::string& reason) {
        if (atEnd()) {
            reason = "unexpected end of file";
            return std::nullopt;
        }
        if (peek() == '"') return readQuoted(reason);
        std::size_t start = i_;
        while (!atEnd() && isBareWordCharacter(peek())) advance();
        // No progress means the character can't start a token. It must be reported as a failure,
        // since an empty key would otherwise be accepted.
        if (i_ == start) {
            reason = std::string("unexpected \"") + peek() + "\"";
            return std::nullopt;
        }
        return std::string(text_.substr(start, i_ - start));
    }

    // Reads up to the closing quotation mark and resolves escapes on the way. Line breaks inside
    // the quotes are kept as text, so a missing mark can swallow following lines; recovery then
    // returns to the first one.
    std::optional<std::string> readQuoted(std::string& reason) {
        advance();                   // opening quotation mark
        std::u16string pendingHigh;  // a high surrogate waiting for its low half
        std::string out;
        // Called before anything else is appended, so that a high surrogate left without its low
        // half keeps its place in the text.
        auto flushSurrogate = [&] {
            if (!pendingHigh.empty()) out += fromUtf16(pendingHigh);
            pendingHigh.clear();
        };
        while (!atEnd()) {
            char c = peek();
            if (c == '"') {
                advance();
                flushSurrogate();
                return out;
            }
            if (c != '\\') {
                flushSurrogate();
                out += c;
                advance();
                continue;
            }
            advance();
            if (atEnd()) break;
            char e = peek();
            advance();
            if (e == 'U' || e == 'u') {
                int value = 0, digits = 0;
                // Takes one to four hex digits: \U00e9 gives 14 * 16 + 9 = 233, and \U41 before a
                // space gives 65. With no digit the letter stands for itself.
                while (digits < 4 && !atEnd() && hexValue(peek()) >= 0) {
                    value = value * 16 + hexValue(peek());
                    advance();
                    ++digits;
                }
                if (digits == 0) {
                    flushSurrogate();
                    out += e;
                    continue;
                }
                char16_t unit = static_cast<char16_t>(value);
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    flushSurrogate();
                    // Held back until the next character is known: \UD83D\UDE00 must be converted
                    // as one pair to give U+1F600.
                    pendingHigh = unit;
                } else if (unit >= 0xDC00 && unit <= 0xDFFF && !pendingHigh.empty()) {
                    pendingHigh += unit;
                    out += fromUtf16(pendingHigh);
                    pendingHigh.clear();
                } else {
                    flushSurrogate();
                    out += fromUtf16(std::u16string(1, unit));
                }
                continue;
            }
            flushSurrogate();
            if (e >= '0' && e <= '7') {
                // Up to three octal digits, the first already read: \101 gives (1 * 8 + 0) * 8 + 1
                // = 65, "A". This also covers \0. The value is a code point, at most 511, not a
                // raw byte.
                int value = e - '0', digits = 1;
                while (digits < 3 && !atEnd() && peek() >= '0' && peek() <= '7') {
                    value = value * 8 + (peek() - '0');
                    advance();
                    ++digits;
                }
                internal::appendUtf8(out, static_cast<char32_t>(value));
                continue;
            }
            switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'a': out += '\a'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'v': out += '\v'; break;
                default: out += e; break;  // \" \\ \' and any other character stand for themselves
            }
        }
        reason = "a quoted text is not closed";
        return std::nullopt;
    }

    // After a failure: go back to the start of the entry and skip to its ";" (outside quotes)
    // or to the end of its line, whichever comes first, so one bad line loses only itself.
    void skipBadEntry(std::size_t start, std::size_t line) {
        // The line goes back with the position, or later problems would name wrong lines. An entry
        // starts on a character that is not white space, so the loop moves at least one character
        // and the parse can't stall.
        i_ = start;
        line_ = line;
        bool isQuoted = false;
        while (!atEnd()) {
            char c = peek();
            // The line break stays for skipSpace() to consume and count.
            if (c == '\n') break;
            advance();
            // Steps over an escaped character so that \" does not end the quoted part. A line
            // break is left alone, as it must still stop the skip.
            if (c == '\\' && isQuoted && !atEnd() && peek() != '\n') {
                advance();
            } else if (c == '"') {
                isQuoted = !isQuoted;
            } else if (c == ';' && !isQuoted) {
                break;
            }
        }
    }

    std::string_view text_;
    std::size_t i_ = 0;
    std::size_t line_ = 1;
};

}  // namespace

StringsTable StringsTable::parse(std::string_view contents) {
    StringsTable table;
    std::string text = decodeContents(contents);
    // The parser fills the table's own members directly; problems come out in the order of the
    // text.
    Parser(text).run(table.entries_, table.problems_);
    return table;
}

std::optional<std::string> StringsTable::find(std::string_view key) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

}  // namespace fnd
