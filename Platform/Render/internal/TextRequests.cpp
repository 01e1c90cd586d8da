/*
 * Carries text from the UI layer's types to shaping and then to the painter. Colour and baseline
 * offset are left out of the shaping request, so requests that differ only in these compare equal
 * and share one cached shape. Painting reads both from the styled runs instead, by run index.
 */
#include "Platform/Render/internal/TextRequests.h"

#include "Platform/Render/internal/QtConversions.h"
#include "Platform/Render/internal/TextLayoutCache.h"

namespace render {

TextRequest shapingRequestOf(const ui::TextLayoutRequest& request) {
    TextRequest shaping;
    for (const ui::StyledRun& run : request.runs) {
        FontSpec font = fontSpecOf(run.font);
        font.tracking = run.tracking;
        font.isUnderlined = run.isUnderlined;
        font.isStruckThrough = run.isStruckThrough;
        // One run is pushed for each input run, even an empty one, so positions in both lists
        // agree.
        shaping.runs.push_back({run.text, font});
    }
    shaping.width = request.width;
    shaping.lineLimit = request.lineLimit;
    shaping.truncation = request.truncation == ui::TruncationMode::head     ? Truncation::head
                         : request.truncation == ui::TruncationMode::middle ? Truncation::middle
                                                                            : Truncation::tail;
    shaping.alignment = request.alignment == ui::TextAlignment::center     ? TextAlignment::center
                        : request.alignment == ui::TextAlignment::trailing ? TextAlignment::trailing
                                                                           : TextAlignment::leading;
    shaping.direction =
        request.direction == ui::LayoutDirection::rightToLeft ? TextDirection::rightToLeft : TextDirection::leftToRight;
    shaping.lineSpacing = request.lineSpacing;
    shaping.minimumScaleFactor = request.minimumScaleFactor;
    return shaping;
}

std::shared_ptr<const ShapedText> shapedTextOf(const ui::TextLayout& layout) {
    // The cast is unchecked: engine data that is not null must point to a ShapedText.
    if (auto shaped = std::static_pointer_cast<const ShapedText>(layout.engineData)) {
        return shaped;
    }
    return TextLayoutCache::shared().shaped(shapingRequestOf(layout.request));
}

void paintShapedText(QPainter& painter, const ShapedText& shaped, const std::vector<ui::StyledRun>& runs,
                     std::optional<QColor> color) {
    // A negative index turns into a huge unsigned one, so it fails the bounds test too and gets no
    // lift; colorOf falls back to black likewise.
    auto liftOf = [&runs](int run) {
        return std::size_t(run) < runs.size() ? runs[std::size_t(run)].baselineOffset : 0.0;
    };
    auto colorOf = [&runs, &color](int run) {
        return color ? *color : std::size_t(run) < runs.size() ? toQt(runs[std::size_t(run)].color) : QColor(Qt::black);
    };
    for (const ShapedLine& line : shaped.lines) {
        for (const GlyphSpan& span : line.spans) {
            painter.setPen(colorOf(span.runIndex));
            // Painter y grows downwards, hence the minus: a baseline offset of 3 draws the glyphs
            // at y = -3, which is higher.
            painter.drawGlyphRun(QPointF(0, -liftOf(span.runIndex)), span.glyphs);
        }
        for (const TextDecoration& decoration : line.decorations) {
            painter.fillRect(decoration.rect.translated(0, -liftOf(decoration.runIndex)), colorOf(decoration.runIndex));
        }
    }
}

}  // namespace render
