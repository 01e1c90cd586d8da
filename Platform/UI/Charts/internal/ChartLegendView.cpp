/*
 * Lays out one entry per series in the model's order, a drawn swatch followed by the series name,
 * with font and colour set once on the row.
 */
#include "Platform/UI/Charts/internal/ChartLegendView.h"

#include "Platform/UI/Canvas.h"
#include "Platform/UI/Charts/internal/ChartPaths.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace ui::charts_internal {

namespace {

constexpr double swatchSide = 8;

View swatch(const ChartSeries& series) {
    // Colour and symbol are copied into the closure, so drawing does not depend on the series. A
    // series without a symbol shows a circle.
    return Canvas([color = series.color, symbol = series.symbol.value_or(ChartSymbol::circle)](GraphicsContext& g,
                                                                                               Size size) {
               Path path;
               // The area is 51.2, which makes a circle about 7.2 across inside the frame of 8.
               addSymbol(path, symbol, {size.width / 2, size.height / 2}, swatchSide * swatchSide * 0.8);
               g.fill(path, color);
           })
        .frame(swatchSide, swatchSide);
}

}  // namespace

View ChartLegendView::body(Context&) const {
    std::vector<View> entries;
    for (const ChartSeries& series : model_->series())
        entries.push_back(HStack(VerticalAlignment::center, 4, {swatch(series), Text(series.name).lineLimit(1)}));
    return HStack(VerticalAlignment::center, 12, std::move(entries))
        .font(Font::caption)
        .foregroundStyle(Color::secondary)
        .fixedSize();
}

}  // namespace ui::charts_internal
