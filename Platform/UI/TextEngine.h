#pragma once

// ui::TextEngine: measures and lays out styled text (line breaking, truncation, shrinking to
// fit) and sizes symbols, for the layout pass and for drawing. The Qt renderer implements it
// with real fonts; FixedMetricsTextEngine implements it with simple fixed metrics for layout
// tests. Engines are used on the main actor.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/ResolvedColor.h"
#include "Platform/UI/ViewTypes.h"

namespace ui {

// A run of text with one style, as the environment resolved it.
struct StyledRun {
    std::string text;  // UTF-8
    ResolvedFont font;
    ResolvedColor color;  // for drawing; does not change measurement
    double tracking = 0;  // extra points after each character
    double baselineOffset = 0;
    bool isUnderlined = false;
    bool isStruckThrough = false;
    std::optional<std::string> link;
    friend bool operator==(const StyledRun&, const StyledRun&) = default;
};

// Everything that decides a layout. Equal requests give equal layouts, so engines and the
// renderer may cache by request.
struct TextLayoutRequest {
    std::vector<StyledRun> runs;
    std::optional<double> width;  // the widest a line may be; nullopt: unbounded
    int lineLimit = 0;            // 0: no limit
    TruncationMode truncation = TruncationMode::tail;
    TextAlignment alignment = TextAlignment::leading;
    LayoutDirection direction = LayoutDirection::leftToRight;
    double lineSpacing = 0;         // extra points between lines
    double minimumScaleFactor = 1;  // the text may shrink to this fraction before truncating
    friend bool operator==(const TextLayoutRequest&, const TextLayoutRequest&) = default;
};

// A piece of one line drawn with one style.
struct TextLineRun {
    std::string text;             // what is drawn, including an inserted ellipsis
    std::size_t sourceStart = 0;  // byte range of the request's concatenated text it shows
    std::size_t sourceEnd = 0;
    double x = 0;  // from the layout's left edge
    double width = 0;
    std::size_t runIndex = 0;  // the request run it comes from
    friend bool operator==(const TextLineRun&, const TextLineRun&) = default;
};

struct TextLine {
    Rect frame;           // in layout coordinates (origin top-left of the layout)
    double baseline = 0;  // y of the baseline
    std::vector<TextLineRun> runs;
    // The byte range of the request's concatenated text the line holds, with the spaces or the
    // line break that end it; an empty line has an empty range at its place in the text.
    std::size_t sourceStart = 0;
    std::size_t sourceEnd = 0;
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// A laid-out paragraph. Immutable; the display list shares it with the renderer.
struct TextLayout {
    TextLayoutRequest request;
    Size size;
    double firstBaseline = 0;
    double lastBaseline = 0;
    double appliedScale = 1;  // the factor the fonts were shrunk by
    bool isTruncated = false;
    // The direction the paragraph reads in: the request's, unless the engine took it from the
    // text itself (the first letter of a strong direction decides).
    LayoutDirection direction = LayoutDirection::leftToRight;
    std::vector<TextLine> lines;
    // Private data of the engine that made it (e.g. shaped glyphs), for its own drawing.
    std::shared_ptr<const void> engineData;

    int lineCount() const { return int(lines.size()); }
};

struct FontMetrics {
    double ascent = 0;
    double descent = 0;
    double leading = 0;
    double capHeight = 0;
    double xHeight = 0;
    double lineHeight() const { return ascent + descent + leading; }
};

// The box of a symbol drawn in a font: its size and the baseline from its top.
struct SymbolMetrics {
    Size size;
    double baseline = 0;
};

class TextEngine {
public:
    virtual ~TextEngine() = default;
    virtual std::shared_ptr<const TextLayout> layout(const TextLayoutRequest& request) = 0;
    virtual FontMetrics metrics(const ResolvedFont& font) = 0;
    virtual SymbolMetrics symbolMetrics(const ResolvedFont& font) = 0;
    // The caret before the character at byte `offset` of the text (a thin rectangle).
    virtual Rect caretRect(const TextLayout& layout, std::size_t offset) = 0;
    // The byte offset of the caret position nearest to `point`.
    virtual std::size_t offsetAt(const TextLayout& layout, Point point) = 0;
    // Where the text between byte offsets `start` and `end` is drawn, for highlighting it: on
    // each line, a rectangle as high as the line for each stretch that is contiguous on screen
    // (right-to-left text inside left-to-right text makes several). A line break in the range
    // shows as a sliver at its line's end.
    virtual std::vector<Rect> selectionRects(const TextLayout& layout, std::size_t start, std::size_t end) = 0;
};

// Deterministic metrics for tests and headless layout: every grapheme cluster is 0.5 em wide
// (plus tracking), a line is 1.2 em high with the baseline at 0.9 em (ascent 0.9, descent
// 0.3), weights and designs do not change widths. Lines break after spaces, or inside a word
// that is wider than the line. A symbol is a square of 1.2 em with its baseline at 0.9 em.
class FixedMetricsTextEngine final : public TextEngine {
public:
    std::shared_ptr<const TextLayout> layout(const TextLayoutRequest& request) override;
    FontMetrics metrics(const ResolvedFont& font) override;
    SymbolMetrics symbolMetrics(const ResolvedFont& font) override;
    Rect caretRect(const TextLayout& layout, std::size_t offset) override;
    std::size_t offsetAt(const TextLayout& layout, Point point) override;
    std::vector<Rect> selectionRects(const TextLayout& layout, std::size_t start, std::size_t end) override;
};

}  // namespace ui
