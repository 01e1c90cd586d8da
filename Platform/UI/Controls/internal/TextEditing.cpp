/*
 * Moves and edits a caret and selection in UTF-8 text through functions that return new values and
 * keep no state. Offsets pass through the grapheme boundary table, so a multi-byte character is
 * not split. The editing functions first clamp the incoming state, then find a new caret or
 * replace the selected bytes.
 */
#include "Platform/UI/Controls/internal/TextEditing.h"

#include <algorithm>

#include "Platform/Foundation/Unicode.h"

namespace ui::controls {

namespace {

// Whether the grapheme starting at `offset` belongs to a word.
bool isWordCharacter(std::string_view text, std::size_t offset, std::size_t end) {
    const std::u32string scalars = fnd::scalars(text.substr(offset, end - offset));
    return !scalars.empty() && fnd::isAlphanumeric(scalars.front());
}

// Index of the last boundary at or before the offset. The table must start with 0, or the
// subtraction would wrap. With {0, 1, 4} and offset 3, the result is index 1.
std::size_t indexOf(const std::vector<std::size_t>& boundaries, std::size_t offset) {
    return std::size_t(std::upper_bound(boundaries.begin(), boundaries.end(), offset) - boundaries.begin()) - 1;
}

// Skips separators first, then one word. In "ab, cd", forward from 2 gives 6 and backward from 4
// gives 0.
std::size_t wordOffset(std::string_view text, std::size_t offset, TextDirection direction) {
    const std::vector<std::size_t> b = graphemeBoundaries(text);
    std::size_t i = indexOf(b, offset);
    const std::size_t last = b.size() - 1;
    auto isWordAt = [&](std::size_t index) { return isWordCharacter(text, b[index], b[index + 1]); };
    if (direction == TextDirection::forward) {
        while (i < last && !isWordAt(i)) ++i;
        while (i < last && isWordAt(i)) ++i;
    } else {
        while (i > 0 && !isWordAt(i - 1)) --i;
        while (i > 0 && isWordAt(i - 1)) --i;
    }
    return b[i];
}

std::size_t lineOffset(std::string_view text, std::size_t offset, TextDirection direction) {
    if (direction == TextDirection::backward) {
        // The search starts one byte before the caret, so a caret already at a line start stays
        // there. Offset 0 is handled apart because subtracting 1 would wrap.
        const std::size_t found = offset == 0 ? std::string_view::npos : text.rfind('\n', offset - 1);
        return found == std::string_view::npos ? 0 : found + 1;
    }
    const std::size_t found = text.find('\n', offset);
    return found == std::string_view::npos ? text.size() : found;
}

}  // namespace

// The table has one entry more than there are graphemes, so empty text gives {0} and callers can
// always read the first and last entry.
std::vector<std::size_t> graphemeBoundaries(std::string_view text) {
    std::vector<std::size_t> boundaries{0};
    if (!fnd::isValidUtf8(text)) {
        // Ill-formed text: every byte stands alone, so no offset is lost.
        for (std::size_t i = 1; i <= text.size(); ++i) boundaries.push_back(i);
        return boundaries;
    }
    std::size_t offset = 0;
    for (const std::string& grapheme : fnd::graphemes(text)) {
        offset += grapheme.size();
        boundaries.push_back(offset);
    }
    return boundaries;
}

std::size_t snappedOffset(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    const std::vector<std::size_t> b = graphemeBoundaries(text);
    return b[indexOf(b, offset)];
}

std::size_t movedOffset(std::string_view text, std::size_t offset, TextGranularity granularity,
                        TextDirection direction) {
    // Snapping first lets the cases below assume a boundary within the text.
    offset = snappedOffset(text, offset);
    switch (granularity) {
        case TextGranularity::character: {
            const std::vector<std::size_t> b = graphemeBoundaries(text);
            const std::size_t i = indexOf(b, offset);
            if (direction == TextDirection::forward) return i + 1 < b.size() ? b[i + 1] : b[i];
            return i > 0 ? b[i - 1] : 0;
        }
        case TextGranularity::word: return wordOffset(text, offset, direction);
        case TextGranularity::line: return lineOffset(text, offset, direction);
        case TextGranularity::document: return direction == TextDirection::forward ? text.size() : 0;
    }
    return offset;
}

TextSelectionRange wordRange(std::string_view text, std::size_t offset) {
    const std::vector<std::size_t> b = graphemeBoundaries(text);
    if (b.size() < 2) return {0, 0};
    // An offset at the end of the text has no grapheme after it, so the last one is taken. In "ab,
    // cd", offset 3 selects the run from 2 to 4.
    std::size_t i = std::min(indexOf(b, snappedOffset(text, offset)), b.size() - 2);
    const bool isWord = isWordCharacter(text, b[i], b[i + 1]);
    std::size_t start = i, end = i + 1;
    while (start > 0 && isWordCharacter(text, b[start - 1], b[start]) == isWord) --start;
    while (end + 1 < b.size() && isWordCharacter(text, b[end], b[end + 1]) == isWord) ++end;
    return {b[start], b[end]};
}

EditState moved(const EditState& state, TextGranularity granularity, TextDirection direction, bool extends) {
    EditState next = clamped(state);
    if (!extends && next.hasSelection() && granularity == TextGranularity::character) {
        // With 1 to 4 selected, right goes to 4 and left to 1, wherever the caret was.
        next.caret = next.anchor = direction == TextDirection::forward ? next.selectionEnd() : next.selectionStart();
        return next;
    }
    next.caret = movedOffset(next.text, next.caret, granularity, direction);
    if (!extends) next.anchor = next.caret;
    return next;
}

EditState replacingSelection(const EditState& state, std::string_view insertion) {
    EditState next = clamped(state);
    const std::size_t start = next.selectionStart();
    next.text.replace(start, next.selectionEnd() - start, insertion);
    next.caret = next.anchor = start + insertion.size();
    return next;
}

EditState deleting(const EditState& state, TextGranularity granularity, TextDirection direction) {
    EditState next = clamped(state);
    // Moving only the caret turns the text to delete into a selection. At the edge of the text it
    // stays empty and nothing is removed.
    if (!next.hasSelection()) next.caret = movedOffset(next.text, next.caret, granularity, direction);
    return replacingSelection(next, "");
}

EditState clamped(EditState state) {
    state.anchor = snappedOffset(state.text, state.anchor);
    state.caret = snappedOffset(state.text, state.caret);
    return state;
}

std::size_t carriedOffset(std::string_view from, std::size_t offset, std::string_view to) {
    // Counts the graphemes before the offset. Offset 2 in "abc" stays 2 in "ABCD" but becomes 1 in
    // "a".
    const std::size_t count = graphemeBoundaries(from.substr(0, snappedOffset(from, offset))).size() - 1;
    const std::vector<std::size_t> b = graphemeBoundaries(to);
    return b[std::min(count, b.size() - 1)];
}

}  // namespace ui::controls
