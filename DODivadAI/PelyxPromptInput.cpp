/*
 * Implements the prompt bar's text rules as functions without state: trimming, whether a draft may
 * be sent, what Return does, inserting a line break and correcting a line range. Ranges come in as
 * bytes, cuts are moved to character starts, and the caret goes out as a character count.
 */
#include "DODivadAI/PelyxPromptInput.h"

#include <algorithm>

#include "Platform/Foundation/Unicode.h"

namespace {

// The start of the user-perceived character that holds byte `offset` (or `offset` itself when
// a character starts there).
std::size_t characterStart(std::string_view text, std::size_t offset) {
    std::size_t start = 0;
    for (const std::string& character : fnd::graphemes(text)) {
        // A composed "é" covers bytes 0 and 1, so offset 1 gives 0, while offset 2 passes the loop
        // and gives 2.
        if (start + character.size() > offset) return start;
        start += character.size();
    }
    return start;
}

}  // namespace

std::string PelyxPromptInput::trimmed(std::string_view text) { return fnd::trimmingWhitespaceAndNewlines(text); }

bool PelyxPromptInput::canSend(std::string_view text, bool isResponding) {
    return !isResponding && !trimmed(text).empty();
}

PelyxPromptInput::ReturnKeyAction PelyxPromptInput::returnKeyAction(bool shift, bool option, bool canSend) {
    // Tested first, so a modifier wins even while sending is not allowed.
    if (shift || option) return ReturnKeyAction::insertNewline;
    return canSend ? ReturnKeyAction::submit : ReturnKeyAction::ignore;
}

PelyxPromptInput::NewlineInsertion PelyxPromptInput::insertingNewline(std::string_view text,
                                                                      std::optional<TextRange> range) {
    if (!range || range->upper > text.size()) {
        std::string result = std::string(text) + "\n";
        const std::size_t count = fnd::graphemeCount(result);
        return {std::move(result), count};
    }
    // The smaller bound is taken, so a reversed range collapses to an insertion point at `upper`
    // instead of repeating text.
    const std::size_t lower = characterStart(text, std::min(range->lower, range->upper));
    const std::size_t upper = characterStart(text, range->upper);
    std::string result;
    result.reserve(text.size() + 1);
    result.append(text.substr(0, lower)).append("\n").append(text.substr(upper));
    return {std::move(result), fnd::graphemeCount(text.substr(0, lower)) + 1};
}

PelyxPromptInput::LineRange PelyxPromptInput::sanitizedLineLimit(LineRange range) {
    // The upper bound is then raised to this corrected one: 5...2 becomes 5...5.
    const int lower = std::max(range.lower, 1);
    return {lower, std::max(range.upper, lower)};
}
