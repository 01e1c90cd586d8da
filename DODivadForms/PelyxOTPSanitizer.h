#pragma once

#include <optional>
#include <string>
#include <vector>

// The digit arithmetic of a one-time code: a code is ASCII decimal digits, at most its
// length. Digits of any script (Arabic-Indic, Devanagari, full-width) become ASCII digits;
// letters, spaces, dashes, superscript and circled digits, fractions and Roman numerals are
// dropped. A negative length counts as 0.
namespace PelyxOTPSanitizer {

// The decimal digits of `text`, in order, as ASCII, at most max(0, length) of them.
std::string sanitize(const std::string& text, int length);
// Exactly max(0, length) entries: the i-th digit of the sanitised text, or nothing past its end.
std::vector<std::optional<char>> digits(const std::string& text, int length);
// The index of the box typing continues in: the sanitised count while below `length`.
std::optional<int> activeIndex(const std::string& text, int length);
// Whether `text` is a whole clean code: `length` > 0 digits and nothing else.
bool isComplete(const std::string& text, int length);

}  // namespace PelyxOTPSanitizer

// Where a code's boxes split into two halves.
namespace PelyxOTPLayout {

// Half the length for six- and eight-digit codes (3 or 4); nothing for any other length.
std::optional<int> groupSize(int length);

}  // namespace PelyxOTPLayout
