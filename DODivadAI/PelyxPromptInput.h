#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The prompt bar's keyboard and text rules, apart from the view so they can be used and
// checked on their own. Pure functions.
namespace PelyxPromptInput {

// What the Return key does.
enum class ReturnKeyAction { submit, insertNewline, ignore };

// A range of a text in UTF-8 byte offsets, lower <= upper; an empty range is an insertion
// point.
struct TextRange {
    std::size_t lower = 0;
    std::size_t upper = 0;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// The text after a newline insertion, with the insertion point after the newline counted in
// user-perceived characters from the start.
struct NewlineInsertion {
    std::string text;
    std::size_t cursorOffset = 0;
    friend bool operator==(const NewlineInsertion&, const NewlineInsertion&) = default;
};

// The text without leading and trailing white space and newlines; inner characters stay.
std::string trimmed(std::string_view text);

// Whether the draft may be sent: never while a response is in progress, otherwise exactly
// when the trimmed draft is not empty.
bool canSend(std::string_view text, bool isResponding);

// Shift or Option held inserts a newline (whether or not sending is allowed); otherwise
// Return submits when sending is allowed and does nothing when it is not.
ReturnKeyAction returnKeyAction(bool shift, bool option, bool canSend);

// `text` with a newline in place of `range` (an insertion point adds one). With no range, or
// a range reaching past the end of the text (the draft changed since the selection was
// taken), the newline is appended and the cursor goes to the end. Offsets that fall inside a
// user-perceived character move back to its start.
NewlineInsertion insertingNewline(std::string_view text, std::optional<TextRange> range);

// A line range the field can show: at least one line, and never fewer lines at most than at
// least (0...0 gives 1...1, -3...4 gives 1...4).
struct LineRange {
    int lower = 1;
    int upper = 1;
    friend bool operator==(const LineRange&, const LineRange&) = default;
};
LineRange sanitizedLineLimit(LineRange range);

}  // namespace PelyxPromptInput
