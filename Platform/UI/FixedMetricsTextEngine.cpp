/*
 * Lays out text with made-up metrics in which a glyph's width follows from its point size and
 * tracking alone, so no font is consulted. A request's runs are split into glyphs, the glyphs
 * broken into line ranges, and the ranges turned into pieces, the last allowed one cut with an
 * ellipsis if need be; the pieces then become positioned lines. A truncated result may be laid out
 * again at smaller scales. Caret, hit testing and selection work from the finished layout alone,
 * through the byte ranges its lines and runs carry, so those ranges must stay in step with the
 * concatenated run text.
 */
#include <algorithm>
#include <cmath>
#include <string_view>

#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/TextEngine.h"

namespace ui {

namespace {

constexpr double advanceEm = 0.5;
constexpr double lineHeightEm = 1.2;
constexpr double ascentEm = 0.9;
constexpr const char* ellipsis = "\u2026";

// Valid only while the request it was made from lives, because the text is a view. Line runs copy
// the characters into strings, so the finished layout does not depend on it.
struct Glyph {
    std::string_view text;        // a view into the request's run text
    std::size_t sourceStart = 0;  // byte offset in the concatenated text
    std::size_t runIndex = 0;
    double width = 0;
    double size = 0;  // point size after scaling
    bool isSpace = false;
    bool isNewline = false;
    bool breaksAfter = false;  // a line may break after this glyph
};

// Calls `visit(piece)` for each grapheme cluster of `text`, as views into it.
template <class Visit>
void forEachGrapheme(std::string_view text, Visit&& visit) {
    // ASCII text needs no Unicode segmentation: each character is its own cluster, except that
    // "\r\n" counts as one, so that it breaks a line once and not twice.
    const bool isAscii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (isAscii) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::size_t length = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
            visit(text.substr(i, length));
            i += length - 1;
        }
        return;
    }
    std::size_t offset = 0;
    // The pieces are copies, so only their sizes are used, to cut matching views out of the text.
    // This relies on the pieces following one another without gaps.
    for (const std::string& piece : fnd::graphemes(text)) {
        visit(text.substr(offset, piece.size()));
        offset += piece.size();
    }
}

std::vector<Glyph> glyphsOf(const TextLayoutRequest& request, double scale) {
    std::vector<Glyph> glyphs;
    std::size_t total = 0;
    // The byte count is an upper bound for the glyph count, as a cluster takes at least one byte.
    for (const StyledRun& run : request.runs) total += run.text.size();
    glyphs.reserve(total);
    std::size_t offset = 0;
    for (std::size_t runIndex = 0; runIndex < request.runs.size(); ++runIndex) {
        const StyledRun& run = request.runs[runIndex];
        const double size = run.font.pointSize * scale;
        forEachGrapheme(run.text, [&](std::string_view grapheme) {
            Glyph glyph;
            glyph.isNewline = grapheme == "\n" || grapheme == "\r\n" || grapheme == "\r" || grapheme == "\u2028";
            glyph.isSpace = grapheme == " " || grapheme == "\t";
            glyph.breaksAfter = glyph.isSpace || grapheme == "-";
            // Only the size is scaled, the tracking is added as it stands: 10 points with a
            // tracking of 1 give 6 at scale 1 and 5.5 at scale 0.9.
            glyph.width = glyph.isNewline ? 0 : size * advanceEm + run.tracking;
            glyph.size = size;
            glyph.sourceStart = offset;
            glyph.runIndex = runIndex;
            offset += grapheme.size();
            glyph.text = grapheme;
            glyphs.push_back(glyph);
        });
    }
    return glyphs;
}

// A line as a range of glyphs.
struct LineRange {
    std::size_t begin = 0, end = 0;  // glyphs [begin, end), without the breaking newline
};

double visibleWidth(const std::vector<Glyph>& glyphs, LineRange line) {
    std::size_t end = line.end;
    while (end > line.begin && glyphs[end - 1].isSpace) --end;  // trailing spaces hang
    double width = 0;
    for (std::size_t i = line.begin; i < end; ++i) width += glyphs[i].width;
    return width;
}

// Breaks greedily, keeping each range's trailing spaces but not its newline. With glyphs 5 wide
// and a width of 15, "ab cd" fills up at the space; "c" would reach 20, so the line goes back to
// the last break and the ranges are [0, 3) and [3, 5). Without a width only newlines break.
std::vector<LineRange> breakLines(const std::vector<Glyph>& glyphs, std::optional<double> maxWidth) {
    std::vector<LineRange> lines;
    std::size_t begin = 0;
    while (begin <= glyphs.size()) {
        std::size_t i = begin;
        double width = 0;
        std::optional<std::size_t> lastBreak;
        bool isHardBreak = false;
        for (; i < glyphs.size(); ++i) {
            if (glyphs[i].isNewline) {
                isHardBreak = true;
                break;
            }
            // Spaces are taken even past the width, since they hang at the line's end and must not
            // start the next one. The small tolerance keeps rounding in the sum from breaking a
            // line that fits exactly.
            const bool fits = !maxWidth || width + glyphs[i].width <= *maxWidth + 1e-9 || glyphs[i].isSpace;
            // The first glyph of a line is accepted however wide it is. Otherwise a width narrower
            // than one glyph would yield empty ranges without end.
            if (!fits && i > begin) {
                // With no break opportunity on the line, a long word is split right before the
                // glyph that did not fit.
                if (lastBreak) i = *lastBreak + 1;
                break;
            }
            width += glyphs[i].width;
            if (glyphs[i].breaksAfter) lastBreak = i;
        }
        lines.push_back({begin, i});
        if (isHardBreak) {
            begin = i + 1;
            if (begin == glyphs.size()) {
                lines.push_back({begin, begin});  // text ending in a newline has an empty last line
                break;
            }
            continue;
        }
        if (i >= glyphs.size()) break;
        begin = i;
    }
    if (!glyphs.empty() && lines.empty()) lines.push_back({0, glyphs.size()});
    return lines;
}

// The position runs from 0 (before the glyphs) to their count (after them) and means something
// only when the flag is set. The glyph list may be empty, which leaves a lone ellipsis.
struct Piece {
    std::vector<std::size_t> glyphs;  // indexes into the glyph list, in display order
    bool hasEllipsisAt = false;
    std::size_t ellipsisPosition = 0;  // where in `glyphs` the ellipsis goes
};

// The glyphs of `range` cut with an ellipsis to fit `width`.
Piece truncate(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end, double width, TruncationMode mode,
               double ellipsisWidth) {
    Piece piece;
    piece.hasEllipsisAt = true;
    // Newlines inside the truncated remainder read as spaces.
    std::vector<std::size_t> all;
    for (std::size_t i = begin; i < end; ++i) all.push_back(i);
    // The ellipsis takes its room first. In a width smaller than the ellipsis nothing is left for
    // glyphs, and the ellipsis is still drawn.
    const double available = std::max(0.0, width - ellipsisWidth);
    auto widthOf = [&](std::size_t index) {
        return glyphs[index].isNewline ? glyphs[index].size * advanceEm : glyphs[index].width;
    };
    // With glyphs 5 wide, "Hello world" in a width of 35 leaves 30, which takes "Hello" and the
    // space; the space is then dropped, so the ellipsis sits directly against the word.
    if (mode == TruncationMode::tail) {
        double used = 0;
        for (std::size_t index : all) {
            if (used + widthOf(index) > available + 1e-9) break;
            used += widthOf(index);
            piece.glyphs.push_back(index);
        }
        while (!piece.glyphs.empty() && glyphs[piece.glyphs.back()].isSpace) piece.glyphs.pop_back();
        piece.ellipsisPosition = piece.glyphs.size();
    } else if (mode == TruncationMode::head) {
        double used = 0;
        std::vector<std::size_t> tail;
        // Collected from the end backwards, so the list is reversed below to return to display
        // order.
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (used + widthOf(*it) > available + 1e-9) break;
            used += widthOf(*it);
            tail.push_back(*it);
        }
        piece.glyphs.assign(tail.rbegin(), tail.rend());
        piece.ellipsisPosition = 0;
    } else {
        std::vector<std::size_t> head, tail;
        double used = 0;
        std::size_t front = 0, back = all.size();
        bool takeFront = true;
        // Takes glyphs from the two ends in turn, front first, until one does not fit. With 15
        // available and glyphs 5 wide, "abcde" gives a, e, b: "ab", the ellipsis, then "e".
        while (front < back) {
            const std::size_t index = takeFront ? all[front] : all[back - 1];
            if (used + widthOf(index) > available + 1e-9) break;
            used += widthOf(index);
            if (takeFront)
                head.push_back(all[front++]);
            else
                tail.push_back(all[--back]);
            takeFront = !takeFront;
        }
        piece.glyphs = head;
        piece.ellipsisPosition = head.size();
        piece.glyphs.insert(piece.glyphs.end(), tail.rbegin(), tail.rend());
    }
    return piece;
}

struct Attempt {
    std::shared_ptr<TextLayout> layout;
    bool isTruncated = false;
};

// One complete layout at a fixed scale, without trying others. Text without glyphs gives a layout
// with no lines and zero baselines, which the caret and hit-testing methods handle separately.
Attempt layoutAtScale(const TextLayoutRequest& request, double scale) {
    auto layout = std::make_shared<TextLayout>();
    layout->request = request;
    layout->appliedScale = scale;
    const std::vector<Glyph> glyphs = glyphsOf(request, scale);
    if (glyphs.empty()) return {layout, false};

    std::vector<LineRange> ranges = breakLines(glyphs, request.width);
    const int limit = request.lineLimit;
    // A limit of zero or less means no limit.
    const bool isOverLimit = limit > 0 && int(ranges.size()) > limit;
    const std::size_t lineCount = isOverLimit ? std::size_t(limit) : ranges.size();
    double maxSize = 0;
    // The largest size in the whole text, cut-off glyphs included, sets the ellipsis width and one
    // height for all lines.
    for (const Glyph& glyph : glyphs) maxSize = std::max(maxSize, glyph.size);

    std::vector<Piece> pieces;
    bool isTruncated = false;
    for (std::size_t lineIndex = 0; lineIndex < lineCount; ++lineIndex) {
        const LineRange range = ranges[lineIndex];
        const bool isLast = lineIndex + 1 == lineCount;
        const double lineWidth = visibleWidth(glyphs, range);
        // Breaking can leave a line too wide, for example when a single glyph is wider than the
        // width. Only the last line is cut for that.
        const bool overflows = request.width && lineWidth > *request.width + 1e-9;
        if (isLast && (isOverLimit || overflows)) {
            // The last allowed line shows the rest of the text, cut with an ellipsis.
            const std::size_t end = isOverLimit ? glyphs.size() : range.end;
            const double ellipsisWidth = maxSize * advanceEm;
            // Head and middle truncation apply only when a single line is shown; below other lines
            // the text is cut at its tail.
            const TruncationMode mode = lineCount == 1 ? request.truncation : TruncationMode::tail;
            // Without a width, a line limit can still cut text that has newlines. The last line's
            // own width then serves as the bound.
            const double width = request.width.value_or(lineWidth);
            pieces.push_back(truncate(glyphs, range.begin, end, width, mode, ellipsisWidth));
            isTruncated = true;
        } else {
            Piece piece;
            std::size_t end = range.end;
            while (end > range.begin && glyphs[end - 1].isSpace) --end;
            for (std::size_t i = range.begin; i < end; ++i) piece.glyphs.push_back(i);
            pieces.push_back(std::move(piece));
        }
    }

    std::size_t textEnd = 0;
    for (const StyledRun& run : request.runs) textEnd += run.text.size();
    // A line after a final newline begins past the last glyph, so it starts at the end of the
    // text.
    auto lineStart = [&](std::size_t lineIndex) {
        const std::size_t begin = ranges[lineIndex].begin;
        return begin < glyphs.size() ? glyphs[begin].sourceStart : textEnd;
    };

    const double lineHeight = maxSize * lineHeightEm;
    double y = 0, widest = 0;
    for (std::size_t lineIndex = 0; lineIndex < pieces.size(); ++lineIndex) {
        const Piece& piece = pieces[lineIndex];
        TextLine line;
        double x = 0;
        auto appendEllipsis = [&] {
            const double width = maxSize * advanceEm;
            // The ellipsis gets an empty source range, by which forEachCluster later recognises
            // that it stands for no text. It borrows the run index of the piece's first glyph.
            const std::size_t source =
                piece.glyphs.empty()
                    ? 0
                    : glyphs[piece.glyphs[std::min(piece.ellipsisPosition, piece.glyphs.size() - 1)]].sourceStart;
            line.runs.push_back(
                {ellipsis, source, source, x, width, piece.glyphs.empty() ? 0 : glyphs[piece.glyphs.front()].runIndex});
            x += width;
        };
        for (std::size_t k = 0; k < piece.glyphs.size(); ++k) {
            if (piece.hasEllipsisAt && k == piece.ellipsisPosition) appendEllipsis();
            const Glyph& glyph = glyphs[piece.glyphs[k]];
            // A newline can reach this point only through a truncated piece; it is drawn as a
            // space and given the width truncate() counted for it.
            const std::string_view text = glyph.isNewline ? std::string_view(" ") : glyph.text;
            const double width = glyph.isNewline ? glyph.size * advanceEm : glyph.width;
            // Neighbouring glyphs of one run join into one line run.
            if (!line.runs.empty() && line.runs.back().runIndex == glyph.runIndex &&
                line.runs.back().sourceEnd == glyph.sourceStart && line.runs.back().text != ellipsis) {
                line.runs.back().text += text;
                line.runs.back().sourceEnd = glyph.sourceStart + glyph.text.size();
                line.runs.back().width += width;
            } else {
                line.runs.push_back({std::string(text), glyph.sourceStart, glyph.sourceStart + glyph.text.size(), x,
                                     width, glyph.runIndex});
            }
            x += width;
        }
        if (piece.hasEllipsisAt && piece.ellipsisPosition >= piece.glyphs.size()) appendEllipsis();
        line.frame = Rect(0, y, x, lineHeight);
        line.baseline = y + maxSize * ascentEm;
        line.sourceStart = lineStart(lineIndex);
        // Each line reaches to the start of the next, so hanging spaces and newlines belong to the
        // line they end, and the last line also covers text cut away. lineHolding needs these
        // ranges to be free of gaps.
        line.sourceEnd = lineIndex + 1 < pieces.size() ? lineStart(lineIndex + 1) : textEnd;
        widest = std::max(widest, x);
        // Line spacing goes between lines only: two lines at 10 points with a spacing of 2 start
        // at 0 and 14, and the text is 26 tall.
        y += lineHeight + (lineIndex + 1 < pieces.size() ? request.lineSpacing : 0);
        layout->lines.push_back(std::move(line));
    }
    // Lines line up within the widest one by the alignment, leading following the direction.
    const bool isRightToLeft = request.direction == LayoutDirection::rightToLeft;
    for (TextLine& line : layout->lines) {
        double shift = 0;
        // Measured against the widest line, not the width offered: with a widest line of 50, a
        // centred line of 30 moves by 10. Runs hold their own x, so they must move with the frame.
        const double slack = widest - line.frame.width();
        switch (request.alignment) {
            case TextAlignment::leading: shift = isRightToLeft ? slack : 0; break;
            case TextAlignment::center: shift = slack / 2; break;
            case TextAlignment::trailing: shift = isRightToLeft ? 0 : slack; break;
        }
        line.frame.origin.x += shift;
        for (auto& run : line.runs) run.x += shift;
    }
    layout->size = {widest, y};
    layout->firstBaseline = layout->lines.empty() ? 0 : layout->lines.front().baseline;
    layout->lastBaseline = layout->lines.empty() ? 0 : layout->lines.back().baseline;
    layout->isTruncated = isTruncated;
    layout->direction = request.direction;
    return {layout, isTruncated};
}

}  // namespace

std::shared_ptr<const TextLayout> FixedMetricsTextEngine::layout(const TextLayoutRequest& request) {
    Attempt attempt = layoutAtScale(request, 1);
    if (!attempt.isTruncated || request.minimumScaleFactor >= 1) return attempt.layout;
    // Shrink in small steps until the text fits, down to the minimum factor.
    for (double scale = 0.95; scale > request.minimumScaleFactor; scale -= 0.05) {
        Attempt smaller = layoutAtScale(request, scale);
        if (!smaller.isTruncated) return smaller.layout;
    }
    return layoutAtScale(request, request.minimumScaleFactor).layout;
}

FontMetrics FixedMetricsTextEngine::metrics(const ResolvedFont& font) {
    const double size = font.pointSize;
    // The first two values add up to the line height used in layout.
    return {size * ascentEm, size * (lineHeightEm - ascentEm), 0, size * 0.7, size * 0.5};
}

// A square as tall as a text line with its baseline at the same height, so at 10 points it is 12
// by 12 with 9 above the baseline.
SymbolMetrics FixedMetricsTextEngine::symbolMetrics(const ResolvedFont& font) {
    const double side = font.pointSize * lineHeightEm;
    return {{side, side}, font.pointSize * ascentEm};
}

namespace {

// The line that holds byte `offset` (the last line for the end of the text).
const TextLine& lineHolding(const TextLayout& layout, std::size_t offset) {
    // Line ends are exclusive, so an offset where two lines meet belongs to the later one. The
    // layout must have at least one line.
    for (const TextLine& line : layout.lines)
        if (offset < line.sourceEnd) return line;
    return layout.lines.back();
}

// Where the line's drawn text ends in the source (its spaces or line break follow).
std::size_t contentEnd(const TextLine& line) {
    std::size_t end = line.sourceStart;
    for (const TextLineRun& run : line.runs) end = std::max(end, run.sourceEnd);
    return end;
}

// Calls `visit(start, end, left, width)` for each grapheme cluster drawn on the line.
template <class Visit>
void forEachCluster(const TextLine& line, Visit&& visit) {
    for (const TextLineRun& run : line.runs) {
        if (run.sourceEnd == run.sourceStart) continue;  // an ellipsis stands for no text
        const auto pieces = fnd::graphemes(run.text);
        // Glyph positions are not kept in the layout. They are recovered by dividing the run's
        // width evenly, as glyph width does not depend on the character.
        const double step = run.width / double(std::max<std::size_t>(1, pieces.size()));
        std::size_t byte = run.sourceStart;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            visit(byte, byte + pieces[i].size(), run.x + step * double(i), step);
            byte += pieces[i].size();
        }
    }
}

}  // namespace

Rect FixedMetricsTextEngine::caretRect(const TextLayout& layout, std::size_t offset) {
    if (layout.lines.empty()) {
        // An empty text still needs a caret as tall as the line that typing would create, hence
        // the first run's font when there is one.
        const double size = layout.request.runs.empty() ? 13 : layout.request.runs.front().font.pointSize;
        return {0, 0, 1, size * lineHeightEm};
    }
    const TextLine& line = lineHolding(layout, offset);
    // Past the drawn text (its spaces, its line break) the caret stands at the line's end.
    double x = offset <= line.sourceStart ? line.frame.minX() : line.frame.maxX();
    bool isFound = false;
    // For "ab cd" wrapped after the space, offset 2 matches no cluster on the first line and keeps
    // its right edge, while offset 3 stands at the left of "c" on the second. An offset within
    // truncated text goes to the next cluster drawn on its line, if there is one.
    forEachCluster(line, [&](std::size_t start, std::size_t end, double left, double width) {
        if (isFound) return;
        if (offset <= start) {
            x = left;
            isFound = true;
        } else if (offset < end) {
            x = left + width;  // inside a cluster: after it
            isFound = true;
        }
    });
    return {x, line.frame.y(), 1, line.frame.height()};
}

std::size_t FixedMetricsTextEngine::offsetAt(const TextLayout& layout, Point point) {
    if (layout.lines.empty()) return 0;
    const TextLine* line = &layout.lines.back();
    // The first line whose bottom lies below the point wins: a point above the text takes the
    // first line, one in the spacing between lines the lower line, one below the text the last.
    for (const TextLine& candidate : layout.lines)
        if (point.y < candidate.frame.maxY()) {
            line = &candidate;
            break;
        }
    std::optional<std::size_t> found;
    forEachCluster(*line, [&](std::size_t start, std::size_t, double left, double width) {
        // The middle of a cluster decides: with clusters 5 wide from 0, x = 2 gives the offset
        // before the first and x = 3 the one after it.
        if (!found && point.x < left + width / 2) found = start;
    });
    // Right of the last cluster's middle, the offset stops before the hanging spaces or newline.
    return found.value_or(contentEnd(*line));
}

std::vector<Rect> FixedMetricsTextEngine::selectionRects(const TextLayout& layout, std::size_t start, std::size_t end) {
    // A selected line break shows as this much highlight past the end of its line.
    constexpr double lineBreakWidth = 4;
    std::vector<Rect> rects;
    for (std::size_t index = 0; index < layout.lines.size(); ++index) {
        const TextLine& line = layout.lines[index];
        std::optional<Rect> stretch;
        auto add = [&](double left, double width) {
            // Clusters that touch grow one rectangle. A gap, such as an ellipsis in the middle of
            // the line, closes it and starts another.
            if (stretch && std::abs(stretch->maxX() - left) < 0.5)
                stretch->size.width += width;
            else {
                if (stretch) rects.push_back(*stretch);
                stretch = Rect(left, line.frame.y(), width, line.frame.height());
            }
        };
        forEachCluster(line, [&](std::size_t from, std::size_t to, double left, double width) {
            if (from < end && start < to) add(left, width);
        });
        const bool isLast = index + 1 == layout.lines.size();
        // Holds when the selection includes bytes after the drawn text. In the wrapped "ab cd"
        // with glyphs 5 wide, selecting 0 to 2 highlights 10 on the first line and 0 to 3
        // highlights 14. A selected blank line shows through this alone.
        if (!isLast && std::max(start, contentEnd(line)) < std::min(end, line.sourceEnd))
            add(line.frame.maxX(), lineBreakWidth);
        if (stretch) rects.push_back(*stretch);
    }
    return rects;
}

}  // namespace ui
