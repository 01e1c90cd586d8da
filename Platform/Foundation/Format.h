#pragma once

// printf-style formatting with typed arguments and a locale.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/Result.h"

namespace fnd {

// One argument of a printf-style format: a signed or unsigned integer, a floating-point
// number or a UTF-8 string. Built implicitly from the usual C++ types.
class FormatArgument {
public:
    enum class Kind { integer, unsignedInteger, floating, string };

    FormatArgument(int value) : kind_(Kind::integer), integer_(value) {}
    FormatArgument(long value) : kind_(Kind::integer), integer_(value) {}
    FormatArgument(long long value) : kind_(Kind::integer), integer_(value) {}
    FormatArgument(unsigned value) : kind_(Kind::unsignedInteger), unsigned_(value) {}
    FormatArgument(unsigned long value) : kind_(Kind::unsignedInteger), unsigned_(value) {}
    FormatArgument(unsigned long long value) : kind_(Kind::unsignedInteger), unsigned_(value) {}
    FormatArgument(double value) : kind_(Kind::floating), floating_(value) {}
    FormatArgument(float value) : kind_(Kind::floating), floating_(value) {}
    FormatArgument(std::string value) : kind_(Kind::string), string_(std::move(value)) {}
    FormatArgument(std::string_view value) : kind_(Kind::string), string_(value) {}
    FormatArgument(const char* value) : kind_(Kind::string), string_(value ? value : "") {}
    FormatArgument(bool) = delete;  // say what a flag means in text instead

    Kind kind() const noexcept { return kind_; }
    std::int64_t integer() const noexcept { return integer_; }
    std::uint64_t unsignedInteger() const noexcept { return unsigned_; }
    double floating() const noexcept { return floating_; }
    const std::string& string() const noexcept { return string_; }

private:
    Kind kind_;
    std::int64_t integer_ = 0;
    std::uint64_t unsigned_ = 0;
    double floating_ = 0;
    std::string string_;
};

// Why a format could not be filled. `offset` is the byte offset of the offending
// placeholder in the format; `argumentIndex` is the zero-based argument it wanted (or -1).
struct FormatError {
    enum class Kind {
        invalidPlaceholder,  // unknown or incomplete conversion ("%q", a trailing "%", "%n")
        missingArgument,     // more placeholders than arguments, or "%5$d" with four
        typeMismatch,        // "%d" given a string or a fraction, "%f" given a string
    };
    Kind kind;
    std::size_t offset = 0;
    int argumentIndex = -1;
    std::string message;
};

// Fills a printf-style format with typed arguments.
//
// Conversions: d i u o x X c f F e E g G a A s @ and %%, with flags (- + space # 0), width,
// precision and length modifiers (hh h l ll q j z t L, which only pick the width an
// unsigned conversion wraps a negative value to). Positional forms ("%2$@", "%1$lld") may
// mix with sequential ones. Integers format under "%f"-style conversions by value; "%@" and
// "%s" take a string or show any number in its plain form. In en_US_POSIX the output is
// character for character that of C's printf in the "C" locale; other locales change only
// the decimal mark of floating-point conversions (no grouping, as printf). A placeholder that
// does not fit its argument, or wants an argument that is not there, fails with a
// FormatError and never reads anything it was not given. Unused arguments are ignored.
Result<std::string, FormatError> format(std::string_view format, std::span<const FormatArgument> arguments,
                                        const Locale& locale);
Result<std::string, FormatError> format(std::string_view format, std::initializer_list<FormatArgument> arguments,
                                        const Locale& locale);
// The same in the current locale.
Result<std::string, FormatError> format(std::string_view format, std::span<const FormatArgument> arguments);
Result<std::string, FormatError> format(std::string_view format, std::initializer_list<FormatArgument> arguments);

}  // namespace fnd
