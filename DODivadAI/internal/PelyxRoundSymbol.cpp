#include "DODivadAI/internal/PelyxRoundSymbol.h"

#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"

namespace pelyx_ai {

ui::View roundSymbol(const RoundSymbol& symbol) {
    return ui::Image::system(symbol.systemImage)
        .font(ui::Font::system(symbol.symbolSize, symbol.weight))
        .foregroundStyle(symbol.symbolColor)
        .frame(symbol.side, symbol.side)
        .background(symbol.circleColor, ui::Circle());
}

}  // namespace pelyx_ai
