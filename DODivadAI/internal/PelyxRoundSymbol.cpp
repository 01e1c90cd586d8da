/*
 * Draws a symbol centred on a filled circle, optionally animating a change of symbol.
 */
#include "DODivadAI/internal/PelyxRoundSymbol.h"

#include "Platform/UI/ContentTransition.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"

namespace pelyx_ai {

ui::View roundSymbol(const RoundSymbol& symbol) {
    // The explicit conversion gives both branches one type. The frame below precedes the
    // background, so the circle has the full side length and not the glyph's size.
    const ui::View glyph = symbol.replacement ? ui::replacingSymbol(symbol.systemImage, symbol.replacement)
                                              : ui::View(ui::Image::system(symbol.systemImage));
    return glyph.font(ui::Font::system(symbol.symbolSize, symbol.weight))
        .foregroundStyle(symbol.symbolColor)
        .frame(symbol.side, symbol.side)
        .background(symbol.circleColor, ui::Circle());
}

}  // namespace pelyx_ai
