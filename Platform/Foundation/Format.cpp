/*
 * Expands a printf-style format against typed arguments in a single left-to-right pass. The main
 * loop copies literal text, has each placeholder parsed into a small record, picks its argument by
 * position or by a running counter, and converts it. Numbers under numeric conversions go through
 * snprintf with a spec rebuilt from the parsed pieces, while text is padded and cut here, because
 * widths count characters. The first failure ends the call and drops the output built so far.
 */
#include "Platform/Foundation/Format.h"

#include <locale.h>

#include <charconv>
#include <clocale>
#include <cstdio>

#include "Platform/Foundation/Unicode.h"

namespace fnd {

namespace {

// One parsed placeholder.
struct Placeholder {
    std::size_t offset = 0;  // of the "%"
    int position = 0;        // 1-based explicit position, 0 for sequential
    std::string flags;
    std::string width;
    std::string precision;  // without the "."; empty when absent
    // Tells "%.s", which cuts the text to nothing, from "%s", which leaves it whole; precision is
    // empty in both.
    bool hasPrecision = false;
    std::string length;
    char conversion = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Leaves i at the first character that is not a digit; the result is empty when there is none at
// i.
std::string readDigits(std::string_view text, std::size_t& i) {
    std::size_t start = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return std::string(text.substr(start, i - start));
}

FormatError error(FormatError::Kind kind, std::size_t offset, int argument, std::string message) {
    return FormatError{kind, offset, argument, std::move(message)};
}

// Parses the placeholder starting at text[i] == '%'; leaves i after it.
Result<Placeholder, FormatError> parsePlaceholder(std::string_view text, std::size_t& i) {
    Placeholder p;
    // i steps past the "%" here, while the offset kept for error messages still points at it.
    p.offset = i++;
    auto invalid = [&](const std::string& why) {
        return error(FormatError::Kind::invalidPlaceholder, p.offset, -1,
                     "Invalid placeholder at offset " + std::to_string(p.offset) + ": " + why + ".");
    };
    // Leading digits may be a position or a width, and only a following "$" tells which. For
    // "%2$d" they give position 2. For "%05d" there is no "$", so i goes back to the mark and the
    // same characters are read again as flag "0" and width "5".
    std::size_t mark = i;
    std::string digits = readDigits(text, i);
    if (!digits.empty() && i < text.size() && text[i] == '$') {
        // The size test comes first so that stoi sees at most six digits and cannot overflow.
        if (digits.size() > 6 || std::stoi(digits) == 0) return invalid("argument positions start at 1");
        p.position = std::stoi(digits);
        ++i;
    } else {
        i = mark;
    }
    while (i < text.size() && (text[i] == '-' || text[i] == '+' || text[i] == ' ' || text[i] == '#' || text[i] == '0' ||
                               text[i] == '\'')) {
        if (text[i] != '\'') p.flags += text[i];  // grouping has no effect under printf rules here
        ++i;
    }
    // A "*" would make snprintf read an extra argument that cFormat does not pass.
    if (i < text.size() && text[i] == '*') return invalid("widths taken from arguments are not supported");
    p.width = readDigits(text, i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (i < text.size() && text[i] == '*') return invalid("precisions taken from arguments are not supported");
        p.hasPrecision = true;
        p.precision = readDigits(text, i);
    }
    // Four digits cap both at 9999, which bounds the output and keeps the later stoul calls in
    // range.
    if (p.width.size() > 4 || p.precision.size() > 4) return invalid("the width or precision is too large");
    // The first match wins, so "hh" and "ll" must stay ahead of "h" and "l"; otherwise "%lld"
    // would take one "l" and then fail on the second as a conversion.
    static const std::string lengths[] = {"hh", "ll", "h", "l", "q", "L", "j", "z", "t"};
    for (const auto& length : lengths) {
        if (text.substr(i, length.size()) == length) {
            p.length = length;
            i += length.size();
            break;
        }
    }
    if (i >= text.size()) return invalid("the format ends inside it");
    p.conversion = text[i++];
    // Keep this list in step with the switch in formatOne, whose default case treats whatever has
    // no case of its own as floating-point.
    static constexpr std::string_view conversions = "diuoxXcfFeEgGaAs@";
    if (conversions.find(p.conversion) == std::string_view::npos) {
        return invalid(std::string("\"") + p.conversion + "\" is not a known conversion");
    }
    return p;
}

// Runs snprintf in the "C" locale whatever the process locale is, so the output is the
// locale-independent printf text.
template <class Value>
std::string cFormat(const std::string& spec, Value value) {
    // Created once, on the first call, and kept for the life of the process.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    // uselocale affects the calling thread only, so other threads keep their locale; the previous
    // one must be put back before returning.
    locale_t previous = uselocale(cLocale);
    char small[128];
    // snprintf returns the full length even when the text did not fit, so a result of 128 or more
    // leads to a second run into a buffer of the exact size.
    int length = std::snprintf(small, sizeof small, spec.c_str(), value);
    std::string out;
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof small) {
        out.assign(small, static_cast<std::size_t>(length));
    } else if (length > 0) {
        // The extra byte holds the terminating null that snprintf writes; the last resize drops it
        // again.
        out.resize(static_cast<std::size_t>(length) + 1);
        std::snprintf(out.data(), out.size(), spec.c_str(), value);
        out.resize(static_cast<std::size_t>(length));
    }
    uselocale(previous);
    return out;
}

// Rebuilds a spec such as "%-8.2f" from checked pieces, with the length modifier chosen by the
// caller. It must match the C type handed to cFormat, so the one written in the format is not
// passed through.
std::string specOf(const Placeholder& p, const char* length, char conversion) {
    std::string spec = "%";
    spec += p.flags;
    spec += p.width;
    if (p.hasPrecision) {
        spec += '.';
        spec += p.precision.empty() ? std::string("0") : p.precision;
    }
    spec += length;
    spec += conversion;
    return spec;
}

// The plain text of a number, as "%@" shows it.
std::string plainNumber(const FormatArgument& argument) {
    switch (argument.kind()) {
        case FormatArgument::Kind::integer: return std::to_string(argument.integer());
        case FormatArgument::Kind::unsignedInteger: return std::to_string(argument.unsignedInteger());
        default: {
            char buffer[64];
            // Gives the shortest text that reads back as the same double, with "." as the mark in
            // any locale: 0.1 gives "0.1" and 2.0 gives "2". No null is written, hence the string
            // is built from the end pointer.
            auto result = std::to_chars(buffer, buffer + sizeof buffer, argument.floating());
            return std::string(buffer, result.ptr);
        }
    }
}

// Pads or cuts text for "%s" and "%@": precision limits bytes (never splitting a character),
// width counts characters.
std::string formatText(const Placeholder& p, std::string text) {
    if (p.hasPrecision) {
        std::size_t limit = p.precision.empty() ? 0 : static_cast<std::size_t>(std::stoul(p.precision));
        if (text.size() > limit) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to
            // where that character starts. With precision 1, the two-byte "é" is dropped entirely.
            std::size_t cut = limit;
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
            text.resize(cut);
        }
    }
    std::size_t width = p.width.empty() ? 0 : static_cast<std::size_t>(std::stoul(p.width));
    // Counts Unicode scalars after the cut, so "%5s" with "é" gets four spaces although the text
    // is two bytes long.
    std::size_t characters = scalars(text).size();
    if (characters < width) {
        std::string padding(width - characters, ' ');
        // Only the "-" flag matters here; a "0" flag still pads with spaces.
        text = p.flags.find('-') != std::string::npos ? text + padding : padding + text;
    }
    return text;
}

// The wrap-around width of a negative value shown by an unsigned conversion.
std::uint64_t asUnsigned(std::int64_t value, const std::string& length) {
    if (value >= 0) return static_cast<std::uint64_t>(value);
    if (length == "hh") return static_cast<std::uint8_t>(value);
    if (length == "h") return static_cast<std::uint16_t>(value);
    if (length.empty()) return static_cast<std::uint32_t>(value);
    return static_cast<std::uint64_t>(value);
}

const char* kindName(FormatArgument::Kind kind) {
    switch (kind) {
        case FormatArgument::Kind::integer: return "an integer";
        case FormatArgument::Kind::unsignedInteger: return "an unsigned integer";
        case FormatArgument::Kind::floating: return "a floating-point number";
        case FormatArgument::Kind::string: return "a string";
    }
    return "a value";
}

// Converts one argument as its placeholder asks. The index is zero-based and serves only the
// error, whose message shows it counted from 1.
Result<std::string, FormatError> formatOne(const Placeholder& p, const FormatArgument& argument, int index,
                                           const std::string& decimalSeparator) {
    using Kind = FormatArgument::Kind;
    auto mismatch = [&](const char* wanted) {
        return error(FormatError::Kind::typeMismatch, p.offset, index,
                     std::string("The placeholder %") + p.conversion + " at offset " + std::to_string(p.offset) +
                         " needs " + wanted + " but argument " + std::to_string(index + 1) + " is " +
                         kindName(argument.kind()) + ".");
    };
    switch (p.conversion) {
        case 's':
        case '@': return formatText(p, argument.kind() == Kind::string ? argument.string() : plainNumber(argument));
        case 'c': {
            if (argument.kind() == Kind::string || argument.kind() == Kind::floating)
                return mismatch("a character code");
            std::uint64_t code = argument.kind() == Kind::integer ? static_cast<std::uint64_t>(argument.integer())
                                                                  : argument.unsignedInteger();
            // Precision is dropped on a copy, since formatText would otherwise cut a character of
            // several bytes to nothing.
            Placeholder text = p;
            text.hasPrecision = false;
            // A negative code becomes a huge unsigned value above, so it ends as U+FFFD like any
            // code past 0x10FFFF.
            return formatText(text, encodeUtf8(static_cast<char32_t>(code > 0x10FFFF ? 0xFFFD : code)));
        }
        case 'd':
        case 'i':
            // Signed values print at full 64-bit width whatever length was written: "%hhd" with
            // 300 gives 300.
            if (argument.kind() == Kind::integer)
                return cFormat(specOf(p, "ll", 'd'), static_cast<long long>(argument.integer()));
            if (argument.kind() == Kind::unsignedInteger) {
                // Printed with "u", since a value above the signed 64-bit maximum would come out
                // negative under "d".
                return cFormat(specOf(p, "ll", 'u'), static_cast<unsigned long long>(argument.unsignedInteger()));
            }
            return mismatch("an integer");
        case 'u':
        case 'o':
        case 'x':
        case 'X': {
            std::uint64_t value;
            if (argument.kind() == Kind::integer) {
                value = asUnsigned(argument.integer(), p.length);
            } else if (argument.kind() == Kind::unsignedInteger) {
                value = argument.unsignedInteger();
            } else {
                return mismatch("an integer");
            }
            return cFormat(specOf(p, "ll", p.conversion), static_cast<unsigned long long>(value));
        }
        default: {  // floating-point conversions
            double value;
            if (argument.kind() == Kind::floating) {
                value = argument.floating();
            } else if (argument.kind() == Kind::integer) {
                value = static_cast<double>(argument.integer());
            } else if (argument.kind() == Kind::unsignedInteger) {
                value = static_cast<double>(argument.unsignedInteger());
            } else {
                return mismatch("a number");
            }
            // The length is left empty because the value is a double; passing on the "L" of "%Lf"
            // would make snprintf expect a long double.
            std::string text = cFormat(specOf(p, "", p.conversion), value);
            if (decimalSeparator != ".") {
                // The "C" locale output has at most one ".", and infinities and NaN have none, so
                // replacing the first is enough.
                if (auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, decimalSeparator);
            }
            return text;
        }
    }
}

}  // namespace

Result<std::string, FormatError> format(std::string_view text, std::span<const FormatArgument> arguments,
                                        const Locale& locale) {
    std::string out;
    out.reserve(text.size() + 16);
    std::string decimalSeparator;
    bool knowsSeparator = false;
    int nextSequential = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t percent = text.find('%', i);
        if (percent == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, percent - i));
        i = percent;
        // Only an adjacent "%%" is an escape; "%5%" goes to the parser and fails as an unknown
        // conversion.
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        auto placeholder = parsePlaceholder(text, i);
        if (!placeholder) return placeholder.error();
        const Placeholder& p = placeholder.value();
        // Explicit positions do not advance the counter, so in "%2$d %d" the second placeholder
        // takes the first argument.
        int index = p.position > 0 ? p.position - 1 : nextSequential++;
        if (index < 0 || static_cast<std::size_t>(index) >= arguments.size()) {
            return error(FormatError::Kind::missingArgument, p.offset, index,
                         "The placeholder at offset " + std::to_string(p.offset) + " wants argument " +
                             std::to_string(index + 1) + " but " + std::to_string(arguments.size()) +
                             (arguments.size() == 1 ? " was" : " were") + " given.");
        }
        // The locale is asked at most once per call, and only if a floating-point conversion
        // appears.
        if (!knowsSeparator && std::string_view("fFeEgGaA").find(p.conversion) != std::string_view::npos) {
            decimalSeparator = locale.decimalSeparator();
            knowsSeparator = true;
        }
        auto piece = formatOne(p, arguments[static_cast<std::size_t>(index)], index, decimalSeparator);
        if (!piece) return piece.error();
        out += piece.value();
    }
    return out;
}

Result<std::string, FormatError> format(std::string_view text, std::initializer_list<FormatArgument> arguments,
                                        const Locale& locale) {
    // The span only borrows the list's array, which outlives this call; the result owns its text.
    return format(text, std::span<const FormatArgument>(arguments.begin(), arguments.size()), locale);
}

Result<std::string, FormatError> format(std::string_view text, std::span<const FormatArgument> arguments) {
    return format(text, arguments, Locale::current());
}

Result<std::string, FormatError> format(std::string_view text, std::initializer_list<FormatArgument> arguments) {
    return format(text, std::span<const FormatArgument>(arguments.begin(), arguments.size()), Locale::current());
}

}  // namespace fnd
