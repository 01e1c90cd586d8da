#pragma once

// The editing of text fields without any view: a text with a caret and a selection anchor
// (UTF-8 byte offsets that always sit on grapheme boundaries), moved by characters, words and
// lines, and edited by typing, deleting and replacing the selection.
//
// Words are runs of letters, marks and digits; lines end at line feeds. Offsets given from
// outside (a click, a binding that changed the text) are snapped down to a boundary.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui::controls {

struct TextSelectionRange {
    std::size_t start = 0;  // byte offsets into the UTF-8 text, start <= end
    std::size_t end = 0;
    bool isEmpty() const { return start == end; }
    friend bool operator==(const TextSelectionRange&, const TextSelectionRange&) = default;
};

struct EditState {
    std::string text;
    std::size_t anchor = 0;  // the fixed end of the selection
    std::size_t caret = 0;   // the moving end (where typing goes)

    std::size_t selectionStart() const { return anchor < caret ? anchor : caret; }
    std::size_t selectionEnd() const { return anchor < caret ? caret : anchor; }
    bool hasSelection() const { return anchor != caret; }
    TextSelectionRange selection() const { return {selectionStart(), selectionEnd()}; }
    friend bool operator==(const EditState&, const EditState&) = default;
};

enum class TextGranularity : std::uint8_t { character, word, line, document };
enum class TextDirection : std::uint8_t { backward, forward };

// Offsets between grapheme clusters, from 0 to text.size().
std::vector<std::size_t> graphemeBoundaries(std::string_view text);
// The boundary at or before `offset` (offsets past the end give the end).
std::size_t snappedOffset(std::string_view text, std::size_t offset);
// Where the caret goes from `offset` moving by `granularity` in `direction`.
std::size_t movedOffset(std::string_view text, std::size_t offset, TextGranularity granularity,
                        TextDirection direction);
// The word (or the run of other characters) around `offset`, for double clicks.
TextSelectionRange wordRange(std::string_view text, std::size_t offset);

// The caret moved (extending the selection when `extends`); without extending, a selection
// collapses to its start or end before moving by characters.
EditState moved(const EditState& state, TextGranularity granularity, TextDirection direction, bool extends);
// The selection replaced by `insertion`, the caret after it.
EditState replacingSelection(const EditState& state, std::string_view insertion);
// The selection deleted, or (without one) the text from the caret to where it would move.
EditState deleting(const EditState& state, TextGranularity granularity, TextDirection direction);
// The state with offsets snapped into `state.text`.
EditState clamped(EditState state);

// The caret's place in a text that a binding rewrote (clamped, filtered): the same number of
// grapheme clusters from the start, at most the new text's length.
std::size_t carriedOffset(std::string_view from, std::size_t offset, std::string_view to);

}  // namespace ui::controls
