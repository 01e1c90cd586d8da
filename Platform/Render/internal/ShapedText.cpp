#include "Platform/Render/internal/ShapedText.h"

#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <functional>

#include "Platform/Render/internal/FontResolver.h"

namespace render {
namespace {

constexpr double unboundedWidth = 1e7;
// Lines may come out a hair wider than the width they were broken in (design metrics).
constexpr double widthTolerance = 0.01;
constexpr char16_t ellipsis = u'\u2026';

// UTF-16 text with, for every unit, the index of the styled run it came from and where its
// character starts in the request's UTF-8 text (both units of a surrogate pair give the same).
struct SourceText {
    QString text;
    std::vector<int> runs;
    std::vector<std::size_t> bytes;
    std::size_t endByte = 0;  // where the text ends in the request's text

    SourceText mid(int from, int count = -1) const {
        const int end = count < 0 ? int(text.size()) : std::min(int(text.size()), from + count);
        return {text.mid(from, end - from), std::vector<int>(runs.begin() + from, runs.begin() + end),
                std::vector<std::size_t>(bytes.begin() + from, bytes.begin() + end),
                end < int(text.size()) ? bytes[std::size_t(end)] : endByte};
    }
    void append(const SourceText& other) {
        text += other.text;
        runs.insert(runs.end(), other.runs.begin(), other.runs.end());
        bytes.insert(bytes.end(), other.bytes.begin(), other.bytes.end());
        endByte = other.endByte;
    }
    // A character that stands for no source text (an ellipsis), placed where the text ends.
    void append(QChar character, int run) {
        text += character;
        runs.push_back(run);
        bytes.push_back(endByte);
    }
};

// The scalar of the UTF-8 sequence at `at` and its length; an ill-formed byte gives U+FFFD and
// a length of one, so every byte of the text belongs to exactly one character.
std::pair<char32_t, std::size_t> scalarAt(std::string_view text, std::size_t at) {
    constexpr std::pair<char32_t, std::size_t> replacement{0xFFFD, 1};
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || at + length > text.size()) return replacement;
    char32_t scalar = lead & (0xFF >> (length + 1));
    for (std::size_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[at + index]);
        if ((next & 0xC0) != 0x80) return replacement;
        scalar = scalar << 6 | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (scalar < smallest[length] || scalar > 0x10FFFF || (scalar >= 0xD800 && scalar <= 0xDFFF)) return replacement;
    return {scalar, length};
}

SourceText sourceOf(const TextRequest& request) {
    SourceText source;
    std::size_t length = 0;
    for (const StyledRun& run : request.runs) length += run.text.size();
    source.text.reserve(qsizetype(length));
    source.runs.reserve(length);
    source.bytes.reserve(length);
    std::size_t offset = 0;
    for (std::size_t index = 0; index < request.runs.size(); ++index) {
        const std::string_view part = request.runs[index].text;
        for (std::size_t at = 0; at < part.size();) {
            auto [scalar, length] = scalarAt(part, at);
            // Paragraph breaks: Qt's line breaker only honours the line separator.
            if (scalar == U'\n') scalar = QChar::LineSeparator;
            for (const char16_t unit : QChar::fromUcs4(scalar)) {
                source.text += QChar(unit);
                source.runs.push_back(int(index));
                source.bytes.push_back(offset + at);
            }
            at += length;
        }
        offset += part.size();
    }
    source.endByte = offset;
    return source;
}

// The paragraph's base direction: that of its first strongly directed character, as the
// Unicode bidi algorithm decides it, so an English sentence in a right-to-left interface keeps
// its full stop at its end; text without letters (numbers, symbols) takes the layout's.
Qt::LayoutDirection baseDirectionOf(const QString& text, TextDirection layoutDirection) {
    for (const QChar character : text) {
        switch (character.direction()) {
            case QChar::DirL: return Qt::LeftToRight;
            case QChar::DirR:
            case QChar::DirAL: return Qt::RightToLeft;
            default: break;
        }
    }
    return layoutDirection == TextDirection::rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
}

// Makes Qt layouts of texts built from the request's runs at one font scale.
class LayoutFactory {
public:
    LayoutFactory(const TextRequest& request, double scale) : request(request) {
        for (const StyledRun& run : request.runs) {
            fonts.push_back(FontResolver::font(run.font, scale));
        }
        if (fonts.empty()) {
            fonts.push_back(FontResolver::font(FontSpec{}, scale));
        }
    }

    std::shared_ptr<QTextLayout> make(const SourceText& source, bool isWrapping) const {
        auto layout = std::make_shared<QTextLayout>(source.text, fonts.front());
        QTextOption option;
        option.setWrapMode(isWrapping ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);  // lines are placed by hand
        option.setTextDirection(baseDirectionOf(source.text, request.direction));
        option.setUseDesignMetrics(true);
        layout->setTextOption(option);
        layout->setFormats(formatsOf(source));
        layout->setCacheEnabled(true);
        return layout;
    }

private:
    QList<QTextLayout::FormatRange> formatsOf(const SourceText& source) const {
        QList<QTextLayout::FormatRange> formats;
        const int length = int(source.text.size());
        const std::vector<bool> isEmoji = FontResolver::emojiPresentation(source.text);
        auto isDigit = [&source](int index) { return source.text[index] >= u'0' && source.text[index] <= u'9'; };
        for (int start = 0; start < length;) {
            const int run = source.runs[std::size_t(start)];
            const bool hasTabularDigits =
                run < int(request.runs.size()) && request.runs[std::size_t(run)].font.hasMonospacedDigits;
            const QFont& font = fonts[std::size_t(std::min(run, int(fonts.size()) - 1))];
            const bool isEmojiRange = isEmoji[std::size_t(start)];
            if (hasTabularDigits && !isEmojiRange && isDigit(start)) {
                // Tabular figures: each digit padded to the widest digit's advance.
                QFont padded = font;
                padded.setLetterSpacing(
                    QFont::AbsoluteSpacing,
                    font.letterSpacing() +
                        FontResolver::digitPadding(font)[std::size_t(source.text[start].unicode() - u'0')]);
                formats.append(rangeOf(start, 1, padded));
                ++start;
                continue;
            }
            int end = start + 1;
            while (end < length && source.runs[std::size_t(end)] == run && isEmoji[std::size_t(end)] == isEmojiRange &&
                   !(hasTabularDigits && !isEmojiRange && isDigit(end))) {
                ++end;
            }
            formats.append(rangeOf(start, end - start, isEmojiRange ? FontResolver::emojiFirst(font) : font));
            start = end;
        }
        return formats;
    }

    static QTextLayout::FormatRange rangeOf(int start, int length, const QFont& font) {
        QTextLayout::FormatRange range;
        range.start = start;
        range.length = length;
        range.format.setFont(font, QTextCharFormat::FontPropertiesAll);
        return range;
    }

    const TextRequest& request;
    std::vector<QFont> fonts;
};

// Breaks the layout's text into lines at most `width` wide, at most `limit` of them (0: no
// limit); the last allowed line takes the rest of its paragraph when `isLastLineUnbounded`.
// Returns whether all the text was placed within the width.
bool breakLines(QTextLayout& layout, double width, int limit, bool isLastLineUnbounded) {
    const int length = int(layout.text().size());
    int count = 0;
    int placedEnd = 0;
    bool fits = true;
    layout.beginLayout();
    for (;;) {
        if (limit > 0 && count == limit) {
            fits = fits && placedEnd >= length;
            break;
        }
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        ++count;
        // Qt keeps line widths in 1/64ths of a point and cuts the rest off, so a width that lost a
        // hair in the arithmetic of layout would break a text at exactly its ideal width: Qt gets
        // the same tolerance the fit test below allows.
        line.setLineWidth(isLastLineUnbounded && count == limit ? unboundedWidth : width + widthTolerance);
        placedEnd = line.textStart() + line.textLength();
        fits = fits && line.naturalTextWidth() <= width + widthTolerance;
    }
    layout.endLayout();
    return fits;
}

// Shortens the text that did not fit on the last allowed line to one line of `width` with
// an ellipsis at its head, middle or tail, cutting only between grapheme clusters.
class Truncator {
public:
    Truncator(const LayoutFactory& factory, Truncation mode, double width)
        : factory(factory), mode(mode), width(width) {}

    SourceText truncate(SourceText rest) const {
        if (mode == Truncation::tail) {
            const int paragraphEnd = int(rest.text.indexOf(QChar::LineSeparator));
            if (paragraphEnd >= 0) {
                rest = rest.mid(0, paragraphEnd);
            }
        } else {
            rest.text.replace(QChar::LineSeparator, u' ');
        }
        std::vector<int> boundaries;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, rest.text);
        for (int position = 0; position >= 0; position = int(finder.toNextBoundary())) {
            boundaries.push_back(position);
        }
        // The largest number of clusters kept that still fits; none kept leaves the ellipsis.
        int low = 0;
        int high = int(boundaries.size()) - 1;
        while (low < high) {
            const int keep = (low + high + 1) / 2;
            if (fitsOnOneLine(candidate(rest, boundaries, keep))) {
                low = keep;
            } else {
                high = keep - 1;
            }
        }
        return candidate(rest, boundaries, low);
    }

private:
    SourceText candidate(const SourceText& rest, const std::vector<int>& boundaries, int keep) const {
        const int clusters = int(boundaries.size()) - 1;
        const int headKept = mode == Truncation::tail ? keep : mode == Truncation::middle ? (keep + 1) / 2 : 0;
        const int tailKept = keep - headKept;
        SourceText head = rest.mid(0, boundaries[std::size_t(headKept)]);
        SourceText tail = rest.mid(boundaries[std::size_t(clusters - tailKept)]);
        while (!head.text.isEmpty() && head.text.back().isSpace()) {
            head = head.mid(0, int(head.text.size()) - 1);
        }
        while (!tail.text.isEmpty() && tail.text.front().isSpace()) {
            tail = tail.mid(1);
        }
        const int ellipsisRun = !head.runs.empty()   ? head.runs.back()
                                : !tail.runs.empty() ? tail.runs.front()
                                : !rest.runs.empty() ? rest.runs.front()
                                                     : 0;
        head.append(QChar(ellipsis), ellipsisRun);
        head.append(tail);
        return head;
    }

    bool fitsOnOneLine(const SourceText& text) const {
        auto layout = factory.make(text, false);
        return breakLines(*layout, width, 1, false);
    }

    const LayoutFactory& factory;
    Truncation mode;
    double width;
};

double alignmentFactor(TextAlignment alignment, TextDirection direction) {
    const bool isRightToLeft = direction == TextDirection::rightToLeft;
    switch (alignment) {
        case TextAlignment::center: return 0.5;
        case TextAlignment::trailing: return isRightToLeft ? 0 : 1;
        case TextAlignment::leading: break;
    }
    return isRightToLeft ? 1 : 0;
}

}  // namespace

class TextShaper {
public:
    static std::shared_ptr<const ShapedText> shape(const TextRequest& request) {
        const SourceText source = sourceOf(request);
        const double width = request.width ? std::max(0.0, *request.width) : unboundedWidth;
        const bool isWrapping = request.width.has_value();
        auto attempt = [&](double scale, std::shared_ptr<QTextLayout>& layout) {
            layout = LayoutFactory(request, scale).make(source, isWrapping);
            return breakLines(*layout, width, request.lineLimit, false);
        };

        double scale = 1;
        std::shared_ptr<QTextLayout> layout;
        bool fits = attempt(scale, layout);
        const double minimumScale = std::clamp(request.minimumScaleFactor, 0.01, 1.0);
        if (!fits && minimumScale < 1) {
            std::shared_ptr<QTextLayout> smallest;
            if (attempt(minimumScale, smallest)) {
                // The largest scale that fits, to within a percent of the font size.
                double low = minimumScale;
                double high = 1;
                layout = smallest;
                while (high - low > 0.01) {
                    const double middle = (low + high) / 2;
                    std::shared_ptr<QTextLayout> trial;
                    if (attempt(middle, trial)) {
                        low = middle;
                        layout = trial;
                    } else {
                        high = middle;
                    }
                }
                scale = low;
                fits = true;
            } else {
                scale = minimumScale;
                layout = smallest;
            }
        }

        auto shaped = std::make_shared<ShapedText>();
        shaped->appliedScale = scale;
        SourceText shown = source;
        if (!fits && request.lineLimit > 0) {
            const LayoutFactory factory(request, scale);
            const int lastLineStart = layout->lineAt(layout->lineCount() - 1).textStart();
            shown = source.mid(0, lastLineStart);
            shown.append(Truncator(factory, request.truncation, width).truncate(source.mid(lastLineStart)));
            layout = factory.make(shown, isWrapping);
            breakLines(*layout, width, request.lineLimit, true);
            shaped->isTruncated = true;
        }
        shaped->text = shown.text;
        shaped->runOfCharacter = std::move(shown.runs);
        shaped->sourceBytes = std::move(shown.bytes);
        shaped->sourceBytes.push_back(shown.endByte);
        place(*shaped, *layout, request);
        shaped->layout = std::move(layout);
        return shaped;
    }

private:
    static void place(ShapedText& shaped, QTextLayout& layout, const TextRequest& request) {
        double contentWidth = 0;
        for (int index = 0; index < layout.lineCount(); ++index) {
            contentWidth = std::max(contentWidth, layout.lineAt(index).naturalTextWidth());
        }
        const double factor = alignmentFactor(request.alignment, request.direction);
        double y = 0;
        for (int index = 0; index < layout.lineCount(); ++index) {
            QTextLine line = layout.lineAt(index);
            const double natural = line.naturalTextWidth();
            const double x = factor * (contentWidth - natural);
            line.setPosition(QPointF(x, y));
            // Right-to-left lines may start their natural text away from the line's origin.
            line.setPosition(QPointF(x - (line.naturalTextRect().left() - x), y));
            ShapedLine placed;
            placed.bounds = QRectF(x, y, natural, line.height());
            placed.baseline = y + line.ascent();
            placed.start = line.textStart();
            placed.length = line.textLength();
            collectSpans(shaped, line, request, placed);
            shaped.lines.push_back(std::move(placed));
            y += line.height() + (index + 1 < layout.lineCount() ? request.lineSpacing : 0);
        }
        shaped.size = QSizeF(contentWidth, y);
        shaped.isRightToLeft = layout.textOption().textDirection() == Qt::RightToLeft;
        shaped.firstBaseline = shaped.lines.front().baseline;
        shaped.lastBaseline = shaped.lines.back().baseline;
    }

    static void collectSpans(ShapedText& shaped, const QTextLine& line, const TextRequest& request,
                             ShapedLine& placed) {
        const int end = placed.start + placed.length;
        // Decorations stop where the line's text does: trailing spaces of a wrapped line stay bare.
        const QRectF natural = line.naturalTextRect();
        for (int start = placed.start; start < end;) {
            const int run = shaped.runOfCharacter[std::size_t(start)];
            int runEnd = start + 1;
            while (runEnd < end && shaped.runOfCharacter[std::size_t(runEnd)] == run) {
                ++runEnd;
            }
            const FontSpec* font = run < int(request.runs.size()) ? &request.runs[std::size_t(run)].font : nullptr;
            for (QGlyphRun glyphs : line.glyphRuns(start, runEnd - start)) {
                // Qt would draw these decorations from the painter's origin rather than under
                // the glyphs; they are drawn from `decorations` instead.
                glyphs.setUnderline(false);
                glyphs.setStrikeOut(false);
                glyphs.setOverline(false);
                if (font != nullptr && (font->isUnderlined || font->isStruckThrough)) {
                    addDecorations(glyphs, *font, natural, placed.baseline, run, placed);
                }
                shaped.hasColourGlyphs = shaped.hasColourGlyphs || FontResolver::hasColourGlyphs(glyphs.rawFont());
                placed.spans.push_back({glyphs, run});
            }
            start = runEnd;
        }
    }

    static void addDecorations(const QGlyphRun& glyphs, const FontSpec& font, const QRectF& natural, double baseline,
                               int run, ShapedLine& placed) {
        const QRectF box = glyphs.boundingRect();
        const double left = std::max(box.left(), natural.left());
        const double right = std::min(box.right(), natural.right());
        if (right <= left) {
            return;
        }
        const QRawFont raw = glyphs.rawFont();
        const double thickness = std::max(0.75, raw.lineThickness());
        if (font.isUnderlined) {
            // The font's underline position is its top edge's distance below the baseline.
            const double top = baseline + std::max(raw.underlinePosition(), thickness / 2);
            placed.decorations.push_back({QRectF(left, top, right - left, thickness), run});
        }
        if (font.isStruckThrough) {
            // Through the middle of the lower-case letters.
            const double middle = baseline - raw.xHeight() / 2;
            placed.decorations.push_back({QRectF(left, middle - thickness / 2, right - left, thickness), run});
        }
    }
};

std::shared_ptr<const ShapedText> ShapedText::shape(const TextRequest& request) { return TextShaper::shape(request); }

QRectF ShapedText::caretRect(int offset) const {
    offset = std::clamp(offset, 0, int(text.size()));
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const ShapedLine& line = lines[index];
        const bool isLast = index + 1 == lines.size();
        if (offset < line.start + line.length || isLast) {
            const double x = layout->lineAt(int(index)).cursorToX(offset);
            return QRectF(x, line.bounds.top(), 1, line.bounds.height());
        }
    }
    return {};
}

int ShapedText::offsetAt(QPointF point) const {
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const ShapedLine& line = lines[index];
        if (point.y() < line.bounds.bottom() || index + 1 == lines.size()) {
            // The carets of a line run from its start to before what ends it (a line break, the
            // space it wrapped at); Qt answers across a line break at the ends of right-to-left lines.
            int last = line.start + line.length;
            if (index + 1 < lines.size() && line.length > 0 &&
                (text[last - 1] == QChar::LineSeparator || text[last - 1].isSpace()))
                --last;
            return std::clamp(layout->lineAt(int(index)).xToCursor(point.x()), line.start, last);
        }
    }
    return 0;
}

std::vector<QRectF> ShapedText::selectionRects(int from, int to) const {
    // A selected line break shows as this much highlight past the end of its line.
    constexpr double lineBreakWidth = 4;
    from = std::clamp(from, 0, int(text.size()));
    to = std::clamp(to, from, int(text.size()));
    std::vector<QRectF> rects;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const ShapedLine& line = lines[index];
        const int start = std::max(from, line.start);
        const int end = std::min(to, line.start + line.length);
        if (start >= end) continue;
        const QTextLine drawn = layout->lineAt(int(index));
        // The glyphs of the range, a run per stretch of one direction and font, each boxed from
        // its first glyph's leading to its last glyph's trailing edge wherever bidi put them.
        std::vector<std::pair<double, double>> spans;
        for (const QGlyphRun& glyphs : drawn.glyphRuns(start, end - start)) {
            const QRectF box = glyphs.boundingRect();
            if (box.width() > 0) spans.emplace_back(box.left(), box.right());
        }
        if (text[end - 1] == QChar::LineSeparator) {
            const double x = drawn.cursorToX(end - 1);
            spans.emplace_back(isRightToLeft ? x - lineBreakWidth : x, isRightToLeft ? x : x + lineBreakWidth);
        }
        std::sort(spans.begin(), spans.end());
        for (std::size_t first = 0; first < spans.size();) {
            double right = spans[first].second;
            std::size_t next = first + 1;
            while (next < spans.size() && spans[next].first <= right + 0.5)
                right = std::max(right, spans[next++].second);
            rects.emplace_back(spans[first].first, line.bounds.top(), right - spans[first].first, line.bounds.height());
            first = next;
        }
    }
    return rects;
}

std::size_t TextRequestHash::operator()(const TextRequest& request) const {
    std::size_t seed = 0;
    auto mix = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    for (const StyledRun& run : request.runs) {
        mix(std::hash<std::string>{}(run.text));
        mix(std::hash<double>{}(run.font.size));
        mix(std::size_t(run.font.weight));
        mix(std::size_t(run.font.design));
        mix(std::hash<double>{}(run.font.tracking));
        mix(std::size_t(run.font.isItalic) | std::size_t(run.font.hasMonospacedDigits) << 1 |
            std::size_t(run.font.isUnderlined) << 2 | std::size_t(run.font.isStruckThrough) << 3);
    }
    mix(std::hash<double>{}(request.width.value_or(-1)));
    mix(std::size_t(request.lineLimit));
    mix(std::size_t(request.truncation) | std::size_t(request.alignment) << 4 | std::size_t(request.direction) << 8);
    mix(std::hash<double>{}(request.minimumScaleFactor));
    mix(std::hash<double>{}(request.lineSpacing));
    return seed;
}

}  // namespace render
