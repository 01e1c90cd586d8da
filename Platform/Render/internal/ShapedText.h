#pragma once

#include <QGlyphRun>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

#include "Platform/Render/internal/TextStyle.h"

namespace render {

// Glyphs of one styled run on one line, positioned in the text's own coordinates (origin at
// the top-left of its bounds, y down).
struct GlyphSpan {
    QGlyphRun glyphs;
    int runIndex = 0;
};

// A line under (underline) or through (strikethrough) the text of one styled run, in the
// same coordinates as the glyphs, drawn in the run's colour.
struct TextDecoration {
    QRectF rect;
    int runIndex = 0;
};

struct ShapedLine {
    QRectF bounds;  // the line box: natural width, ascent plus descent
    double baseline = 0;
    int start = 0;  // UTF-16 offset in ShapedText::text
    int length = 0;
    std::vector<GlyphSpan> spans;
    std::vector<TextDecoration> decorations;
};

// A shaped, broken and (when needed) truncated paragraph, immutable once made; the text
// engine shares these between measuring and drawing so a frame re-uses them.
class ShapedText {
public:
    QSizeF size;
    double firstBaseline = 0;
    double lastBaseline = 0;
    double appliedScale = 1;
    bool isTruncated = false;
    bool hasColourGlyphs = false;     // emoji, drawn in their own colours whatever the text's colour
    bool isRightToLeft = false;       // the paragraph's base direction
    QString text;                     // what is shown (with the ellipsis when truncated)
    std::vector<int> runOfCharacter;  // per UTF-16 unit of `text`
    // Per UTF-16 unit of `text`, and one past its end, the byte offset in the request's UTF-8
    // text of the character it shows (line breaks are shown as line separators; an ellipsis
    // stands where the text it replaces starts).
    std::vector<std::size_t> sourceBytes;
    std::vector<ShapedLine> lines;

    // The caret rectangle before UTF-16 offset `offset` of `text` (one point wide, line high).
    QRectF caretRect(int offset) const;

    // The UTF-16 offset of `text` nearest to `point` (for clicks in text fields).
    int offsetAt(QPointF point) const;

    // Where UTF-16 offsets [from, to) of `text` are drawn: per line, one line-high rectangle
    // for each stretch contiguous on screen, and a sliver at the line's end for a line break.
    std::vector<QRectF> selectionRects(int from, int to) const;

    // Shapes `request`; never fails (an empty request gives one empty line of its font).
    static std::shared_ptr<const ShapedText> shape(const TextRequest& request);

private:
    std::shared_ptr<QTextLayout> layout;
    friend class TextShaper;
};

}  // namespace render
