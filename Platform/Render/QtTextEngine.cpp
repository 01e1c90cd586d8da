/*
 * Lays out styled text with Qt and answers questions about the result: font metrics, carets,
 * selections and the offset under a point. layout tries the engine's own cache first, then has the
 * shared TextLayoutCache shape the text and translates the shaped lines into lines and runs of the
 * view layer. Callers count in bytes of the request's text, while shaped text counts in UTF-16
 * positions; sourceBytes, indexed by position, links the two in both directions.
 */
#include "Platform/Render/QtTextEngine.h"

#include <QFontMetricsF>
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Render/internal/FontResolver.h"
#include "Platform/Render/internal/QtConversions.h"
#include "Platform/Render/internal/TextLayoutCache.h"
#include "Platform/Render/internal/TextRequests.h"

namespace render {
namespace {

// The UTF-16 position of `shaped` where the character at byte `offset` of the request's text
// starts (the next character's when the offset falls inside one).
int positionOf(const ShapedText& shaped, std::size_t offset) {
    // The binary search relies on these byte offsets being in ascending order. For "aéb" they are
    // 0, 1, 3 and, for the end, 4: offset 3 gives position 2, and so does offset 2, which falls
    // inside the é.
    const auto& bytes = shaped.sourceBytes;
    return int(std::distance(bytes.begin(), std::lower_bound(bytes.begin(), bytes.end(), offset)));
}

struct RequestHash {
    std::size_t operator()(const ui::TextLayoutRequest& request) const {
        std::size_t seed = TextRequestHash{}(shapingRequestOf(request));
        for (const ui::StyledRun& run : request.runs) {
            // Colours are mixed in on top of the shaping hash, since a layout carries them and
            // requests that differ only in colour need entries of their own. The weights keep
            // channels apart: opaque red adds up to 12, opaque green to 14.
            seed ^=
                std::hash<float>{}(run.color.red + 3 * run.color.green + 7 * run.color.blue + 11 * run.color.opacity) +
                0x9e3779b9 + (seed << 6) + (seed >> 2);
        }
        return seed;
    }
};

}  // namespace

struct QtTextEngine::Cache {
    std::unordered_map<ui::TextLayoutRequest, std::shared_ptr<const ui::TextLayout>, RequestHash> layouts;
    // A window uses a handful of fonts, and every label and symbol it lays out asks for their
    // metrics: asking Qt means resolving the font's families each time.
    std::vector<std::pair<FontSpec, QFontMetricsF>> fontMetrics;

    // The reference holds only until the next call, which may clear the vector or move its
    // elements as it grows; read what is needed from it at once.
    const QFontMetricsF& metricsOf(const FontSpec& spec) {
        for (const auto& [known, metrics] : fontMetrics) {
            if (known == spec) return metrics;
        }
        if (fontMetrics.size() > 64) fontMetrics.clear();
        return fontMetrics.emplace_back(spec, QFontMetricsF(FontResolver::font(spec))).second;
    }
};

QtTextEngine::QtTextEngine() : cache(std::make_unique<Cache>()) {}
QtTextEngine::~QtTextEngine() = default;

std::shared_ptr<const ui::TextLayout> QtTextEngine::layout(const ui::TextLayoutRequest& request) {
    if (auto found = cache->layouts.find(request); found != cache->layouts.end()) {
        return found->second;
    }
    // Emptied before the new layout is made. Layouts that callers still hold live on through their
    // shared pointers.
    if (cache->layouts.size() > 8192) {
        cache->layouts.clear();  // shaped texts stay in the shared cache
    }
    const auto shaped = TextLayoutCache::shared().shaped(shapingRequestOf(request));
    auto made = std::make_shared<ui::TextLayout>();
    made->request = request;
    made->size = {shaped->size.width(), shaped->size.height()};
    made->firstBaseline = shaped->firstBaseline;
    made->lastBaseline = shaped->lastBaseline;
    made->appliedScale = shaped->appliedScale;
    made->isTruncated = shaped->isTruncated;
    made->direction = shaped->isRightToLeft ? ui::LayoutDirection::rightToLeft : ui::LayoutDirection::leftToRight;
    const std::vector<std::size_t>& bytes = shaped->sourceBytes;
    std::string text;
    // Joined in run order, so that the byte offsets from sourceBytes can cut pieces straight out
    // of it.
    for (const ui::StyledRun& run : request.runs) text += run.text;
    for (const ShapedLine& line : shaped->lines) {
        ui::TextLine placed;
        placed.frame = {line.bounds.x(), line.bounds.y(), line.bounds.width(), line.bounds.height()};
        placed.baseline = line.baseline;
        placed.sourceStart = bytes[std::size_t(line.start)];
        // The index is one past the line's last character; for the last line that is the extra
        // entry which marks the end of the text.
        placed.sourceEnd = bytes[std::size_t(line.start + line.length)];
        // Cuts the line into stretches of neighbouring characters from the same run: characters of
        // runs 0, 0, 0, 1, 1 become the stretches 0 to 3 and 3 to 5, ends excluded.
        for (int start = line.start; start < line.start + line.length;) {
            const int run = shaped->runOfCharacter[std::size_t(start)];
            int end = start + 1;
            while (end < line.start + line.length && shaped->runOfCharacter[std::size_t(end)] == run) {
                ++end;
            }
            // Unites the boxes of the run's glyphs on this line. It stays null when the run has
            // none here, and the stretch is then placed at the line's left edge with no width.
            QRectF extent;
            for (const GlyphSpan& span : line.spans) {
                if (span.runIndex == run) {
                    extent |= span.glyphs.boundingRect();
                }
            }
            const std::size_t sourceStart = bytes[std::size_t(start)];
            const std::size_t sourceEnd = bytes[std::size_t(end)];
            // The text as the request gave it (line breaks included), unless an ellipsis stands in it.
            placed.runs.push_back({shaped->isTruncated ? shaped->text.mid(start, end - start).toStdString()
                                                       : text.substr(sourceStart, sourceEnd - sourceStart),
                                   sourceStart, sourceEnd, extent.isNull() ? line.bounds.x() : extent.x(),
                                   extent.width(), std::size_t(run)});
            start = end;
        }
        made->lines.push_back(std::move(placed));
    }
    made->engineData = shaped;
    cache->layouts.emplace(request, made);
    return made;
}

ui::FontMetrics QtTextEngine::metrics(const ui::ResolvedFont& font) {
    const QFontMetricsF& metrics = cache->metricsOf(fontSpecOf(font));
    return {metrics.ascent(), metrics.descent(), metrics.leading(), metrics.capHeight(), metrics.xHeight()};
}

ui::SymbolMetrics QtTextEngine::symbolMetrics(const ui::ResolvedFont& font) {
    const double side = std::max(0.0, font.pointSize);
    const double capHeight = cache->metricsOf(fontSpecOf(font)).capHeight();
    // Centres the square on the capital letters beside it. With a side of 20 and capitals 14 high
    // the baseline lies 17 below the top, so the capitals reach from 3 to 17, with 3 left above
    // and below.
    return {{side, side}, side / 2 + capHeight / 2};
}

ui::Rect QtTextEngine::caretRect(const ui::TextLayout& layout, std::size_t offset) {
    const auto shaped = shapedTextOf(layout);
    const QRectF caret = shaped->caretRect(positionOf(*shaped, offset));
    return {caret.x(), caret.y(), caret.width(), caret.height()};
}

std::size_t QtTextEngine::offsetAt(const ui::TextLayout& layout, ui::Point point) {
    const auto shaped = shapedTextOf(layout);
    // Clamped so that the index below stays in range; the position after the last character is
    // allowed, as it has an entry too.
    const int position = std::clamp(shaped->offsetAt({point.x, point.y}), 0, int(shaped->text.size()));
    return shaped->sourceBytes[std::size_t(position)];
}

std::vector<ui::Rect> QtTextEngine::selectionRects(const ui::TextLayout& layout, std::size_t start, std::size_t end) {
    const auto shaped = shapedTextOf(layout);
    std::vector<ui::Rect> rects;
    // Both ends move forward when they fall inside a character: in "aéb", bytes 2 to 4 select only
    // the b, while 0 to 2 select the a and the whole é.
    for (const QRectF& rect : shaped->selectionRects(positionOf(*shaped, start), positionOf(*shaped, end)))
        rects.push_back({rect.x(), rect.y(), rect.width(), rect.height()});
    return rects;
}

}  // namespace render
