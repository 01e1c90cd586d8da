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
    if (auto shaped = std::static_pointer_cast<const ShapedText>(layout.engineData)) {
        return shaped;
    }
    return TextLayoutCache::shared().shaped(shapingRequestOf(layout.request));
}

}  // namespace render
