#pragma once

// The text of a text field as it is edited: laid out by the window's text engine, drawn with
// the selection behind it, the composition underlined and the caret, scrolled to keep the
// caret in view, and able to turn a point into an offset for clicks and drags.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/Controls/internal/TextEditing.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/TextEngine.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

namespace ui::controls {

// What the field's closures ask of the drawn text (written by each layout and drawing).
struct EditableTextGeometry {
    std::shared_ptr<const TextLayout> layout;
    TextEngine* engine = nullptr;
    Point scroll;      // how far the text is scrolled inside the field
    Size visibleSize;  // the field's inside
    // The display offset nearest to `local` (a point in the field's own coordinates).
    std::size_t offsetAt(Point local) const;
    // The display offset one line above or below `offset` (multi-line text), or nullopt.
    std::optional<std::size_t> offsetOnAdjacentLine(std::size_t offset, bool isBelow) const;
    // Whether the text reads from right to left, so that the left arrow key moves forward in it.
    bool isRightToLeft() const;
};

struct EditableTextSpec {
    std::string display;    // the text shown (bullets, composition included)
    std::size_t caret = 0;  // display offsets
    TextSelectionRange selection;
    std::optional<TextSelectionRange> composition;
    std::string placeholder;  // shown while `display` is empty
    bool showsCaret = false;
    bool isFocused = false;
    bool isMultiline = false;
    bool fillsHeight = false;  // a text editor takes all the height offered
    LineLimit lines;           // multi-line: between these many lines
    std::shared_ptr<EditableTextGeometry> geometry;
};

View editableText(EditableTextSpec spec);

}  // namespace ui::controls
