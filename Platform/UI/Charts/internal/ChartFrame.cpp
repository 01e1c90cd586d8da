/*
 * Builds the chart's view tree and lays it out. chartFrame chooses ticks from an estimated plot
 * size, creates the children in a fixed order and records in Parts which of them exist.
 * ChartFrameLayout finds its subviews again by that same order, so the two must change together.
 * The layout measures the parts, reserves room for them on the four sides, gives the rest to the
 * plot and then positions the labels with a geometry of the plot's final size.
 */
#include "Platform/UI/Charts/internal/ChartFrame.h"

#include <algorithm>

#include "Platform/UI/Charts/ChartGeometry.h"
#include "Platform/UI/Charts/internal/ChartLegendView.h"
#include "Platform/UI/Charts/internal/ChartPlot.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"

namespace ui::charts_internal {

namespace {

constexpr double yLabelGap = 6;
constexpr double xLabelGap = 4;
constexpr double titleGap = 4;
constexpr double defaultLegendSpacing = 8;
// About how wide a character of an axis label is, to choose how many labels fit before they
// are measured.
constexpr double estimatedCharacterWidth = 5.5;

// Works from the longest label's length in bytes: "1,000" gives 5 * 5.5 = 27.5. No labels give 0.
double estimatedWidth(const std::vector<std::string>& labels) {
    std::size_t longest = 0;
    for (const std::string& label : labels) longest = std::max(longest, label.size());
    return double(longest) * estimatedCharacterWidth;
}

bool isVisible(const ChartAxis& axis) { return axis.visibility != ChartVisibility::hidden && axis.showsLabels; }

// The children, in order: the plot, then each present part.
struct Parts {
    bool legend = false;
    bool xTitle = false;
    bool yTitle = false;
    // One value per label child, in the same order. The layout takes the number of label subviews
    // from these lists, so each must be as long as its tick labels.
    std::vector<double> yValues;
    std::vector<double> xValues;
};

class ChartFrameLayout : public Layout {
public:
    ChartFrameLayout(std::shared_ptr<const ChartModel> model, Parts parts)
        : model_(std::move(model)), parts_(std::move(parts)) {}

    // Takes the space proposed without measuring any child; 320 by 200 only stands in for
    // dimensions left open.
    Size sizeThatFits(const ProposedSize& proposal, const LayoutSubviews&) const override {
        return proposal.replacingUnspecified({320, 200});
    }

    // Works in two passes: the first measures every part except the plot and adds up what each
    // side needs, the second places them around the rectangle that is left. The plot's size has to
    // be settled before any label can be positioned.
    void placeSubviews(const Rect& bounds, const ProposedSize&, const LayoutSubviews& subviews) const override {
        const ChartOptions& options = model_->options();
        // Subview 0 is the plot, and the index moves on only for parts that exist. With a legend,
        // a y title and five y labels, the legend is 1, the title 2, the y labels 3 to 7, and the
        // x labels start at 8.
        std::size_t next = 1;
        const LayoutSubview* legend = parts_.legend ? &subviews[next++] : nullptr;
        const LayoutSubview* xTitle = parts_.xTitle ? &subviews[next++] : nullptr;
        const LayoutSubview* yTitle = parts_.yTitle ? &subviews[next++] : nullptr;
        const std::size_t yFirst = next, xFirst = next + parts_.yValues.size();

        const double width = bounds.size.width, height = bounds.size.height;
        double top = 0, bottom = 0, leading = 0, trailing = 0;
        Size legendSize, xTitleSize, yTitleSize;
        const ChartEdge legendEdge =
            options.legend.position == ChartEdge::automatic ? ChartEdge::bottom : options.legend.position;
        const double legendSpacing = options.legend.spacing.value_or(defaultLegendSpacing);
        if (legend) {
            legendSize = legend->sizeThatFits({width, std::nullopt});
            if (legendEdge == ChartEdge::top) top += legendSize.height + legendSpacing;
            if (legendEdge == ChartEdge::bottom) bottom += legendSize.height + legendSpacing;
            if (legendEdge == ChartEdge::leading) leading += legendSize.width + legendSpacing;
            if (legendEdge == ChartEdge::trailing) trailing += legendSize.width + legendSpacing;
        }
        if (xTitle) {
            // Titles are measured against the full width, since the plot's own width is not known
            // yet.
            xTitleSize = xTitle->sizeThatFits({width, std::nullopt});
            bottom += xTitleSize.height + options.xAxisTitle->spacing.value_or(titleGap);
        }
        if (yTitle) {
            yTitleSize = yTitle->sizeThatFits({width, std::nullopt});
            // The y title lies above the plot, so it takes height from the top and no width from
            // the sides.
            top += yTitleSize.height + options.yAxisTitle->spacing.value_or(titleGap);
        }
        double yLabelWidth = 0, yLabelHeight = 0, xLabelHeight = 0;
        std::vector<Size> ySizes, xSizes;
        for (std::size_t i = 0; i < parts_.yValues.size(); ++i) {
            // Labels are measured without a limit, and the sizes are kept so that each label is
            // later placed at exactly the size counted here.
            ySizes.push_back(subviews[yFirst + i].sizeThatFits(ProposedSize::unspecified()));
            yLabelWidth = std::max(yLabelWidth, ySizes.back().width);
            yLabelHeight = std::max(yLabelHeight, ySizes.back().height);
        }
        for (std::size_t i = 0; i < parts_.xValues.size(); ++i) {
            xSizes.push_back(subviews[xFirst + i].sizeThatFits(ProposedSize::unspecified()));
            xLabelHeight = std::max(xLabelHeight, xSizes.back().height);
        }
        // Any position other than leading, automatic included, puts the y labels on the trailing
        // side.
        const bool yTrailing = options.yAxis.position != ChartEdge::leading;
        // The band is as wide as the widest label plus the gap, and zero without labels, so that
        // the plot then reaches the edge.
        const double yBand = ySizes.empty() ? 0 : yLabelWidth + yLabelGap;
        (yTrailing ? trailing : leading) += yBand;
        // The top label is centred on the top grid line: leave room for its upper half.
        top = std::max(top, yLabelHeight / 2);
        bottom += xSizes.empty() ? 0 : xLabelHeight + xLabelGap;

        // In 320 by 200 with y labels 30 wide and 12 high, x labels 14 high and nothing else,
        // trailing is 36, top 6 and bottom 18, which leaves a plot of 284 by 176. Parts that need
        // more than the bounds leave an empty plot, not a negative one.
        const Rect plot{bounds.origin.x + leading, bounds.origin.y + top, std::max(0.0, width - leading - trailing),
                        std::max(0.0, height - top - bottom)};
        subviews[0].place(plot.origin, UnitPoint::topLeading, ProposedSize::fixed(plot.size));
        // Built from the real plot size, not the estimate in chartFrame, so labels meet the grid
        // lines. Its positions are relative to the plot, hence the origin added below.
        const ChartGeometry geometry(*model_, plot.size);

        for (std::size_t i = 0; i < ySizes.size(); ++i) {
            const double y = plot.origin.y + geometry.yPosition(parts_.yValues[i]);
            const double x = yTrailing ? plot.maxX() + yLabelGap : plot.origin.x - yLabelGap;
            // The anchor is the middle of the label's edge nearest the plot: labels are centred on
            // their grid lines and line up along the plot, whatever their widths.
            subviews[yFirst + i].place({x, y}, yTrailing ? UnitPoint::leading : UnitPoint::trailing,
                                       ProposedSize::fixed(ySizes[i]));
        }
        for (std::size_t i = 0; i < xSizes.size(); ++i) {
            const double center = plot.origin.x + geometry.xPosition(parts_.xValues[i]);
            // Labels near the ends shift inwards to stay within the bounds: in 0 ... 320, a label
            // 40 wide centred at 310 would start at 290 and is moved to 280.
            const double left =
                std::clamp(center - xSizes[i].width / 2, bounds.origin.x, bounds.maxX() - xSizes[i].width);
            subviews[xFirst + i].place({left, plot.maxY() + xLabelGap}, UnitPoint::topLeading,
                                       ProposedSize::fixed(xSizes[i]));
        }
        if (xTitle) {
            // Counted up from the bottom edge, above a legend there, so the title's spacing falls
            // between it and the x labels.
            const double y = bounds.maxY() - xTitleSize.height -
                             (legend && legendEdge == ChartEdge::bottom ? legendSize.height + legendSpacing : 0);
            xTitle->place({aligned(options.xAxisTitle->alignment, plot, xTitleSize.width), y}, UnitPoint::topLeading,
                          ProposedSize::fixed(xTitleSize));
        }
        if (yTitle) {
            // The title lines up with the outer edge of the label band: its right end on a
            // trailing axis, its left end on a leading one. A title wider than the space is held
            // at the bounds' leading edge below.
            const double x = yTrailing ? plot.maxX() + yBand - yTitleSize.width : plot.origin.x - yBand;
            const double y =
                (legend && legendEdge == ChartEdge::top ? legendSize.height + legendSpacing : 0) + bounds.origin.y;
            yTitle->place({std::max(bounds.origin.x, x), y}, UnitPoint::topLeading, ProposedSize::fixed(yTitleSize));
        }
        if (legend) placeLegend(*legend, legendEdge, legendSize, bounds, plot);
    }

private:
    // Also used with the whole bounds in place of the plot, for legends above and below. Anything
    // but leading and trailing is centred.
    static double aligned(HorizontalAlignment alignment, const Rect& plot, double width) {
        if (alignment == HorizontalAlignment::leading) return plot.origin.x;
        if (alignment == HorizontalAlignment::trailing) return plot.maxX() - width;
        return plot.midX() - width / 2;
    }

    // The alignment counts only at the top and bottom, where it refers to the full bounds; a
    // legend at the side starts level with the plot's top.
    void placeLegend(const LayoutSubview& legend, ChartEdge edge, Size size, const Rect& bounds,
                     const Rect& plot) const {
        const HorizontalAlignment alignment = model_->options().legend.alignment;
        const ProposedSize proposal = ProposedSize::fixed(size);
        switch (edge) {
            case ChartEdge::top:
                legend.place({aligned(alignment, bounds, size.width), bounds.origin.y}, UnitPoint::topLeading,
                             proposal);
                break;
            case ChartEdge::leading:
                legend.place({bounds.origin.x, plot.origin.y}, UnitPoint::topLeading, proposal);
                break;
            case ChartEdge::trailing:
                legend.place({bounds.maxX() - size.width, plot.origin.y}, UnitPoint::topLeading, proposal);
                break;
            case ChartEdge::automatic:
            case ChartEdge::bottom:
                legend.place({aligned(alignment, bounds, size.width), bounds.maxY() - size.height},
                             UnitPoint::topLeading, proposal);
                break;
        }
    }

    std::shared_ptr<const ChartModel> model_;
    Parts parts_;
};

View axisLabel(const std::string& text, const ChartAxis& axis) {
    return Text(text)
        .font(axis.labelFont.value_or(Font::caption2))
        .foregroundStyle(axis.labelColor.value_or(Color::secondary))
        .lineLimit(1)
        .accessibilityHidden(true);
}

View axisTitle(const ChartAxisTitle& title) {
    return Text(title.text)
        .font(title.font.value_or(Font::caption))
        .foregroundStyle(title.color.value_or(Color::secondary))
        .lineLimit(1);
}

}  // namespace

// The size passed in serves only to choose the ticks; the layout later works from the bounds it
// receives.
View chartFrame(std::shared_ptr<const ChartModel> model, Size size) {
    const ChartOptions& options = model->options();
    Parts parts;
    std::vector<View> labels;
    ChartAxisTicks yTicks, xTicks;
    // An axis without visible labels keeps empty ticks, which adds no label children and reserves
    // no band.
    if (isVisible(options.yAxis)) yTicks = ChartGeometry(*model, size).yTicks();
    // The x ticks depend on the plot's width, which the labels decide; estimate it from the
    // label texts before they are measured.
    const double plotWidth = std::max(0.0, size.width - estimatedWidth(yTicks.labels) - yLabelGap);
    const ChartGeometry estimate(*model, {plotWidth, size.height});
    if (isVisible(options.xAxis) && !model->isEmpty()) {
        // Label width and tick choice depend on each other, so the ticks are chosen twice: first
        // for an assumed width of 48, then for the estimated width of the labels that came out.
        // Three characters give 16.5; one gives 5.5, raised to 12.
        xTicks = estimate.xTicks(48);
        xTicks = estimate.xTicks(std::max(12.0, estimatedWidth(xTicks.labels)));
    }
    // A copy, because the values themselves move into parts at the end. Grid lines and labels thus
    // share the same values.
    std::vector<double> gridTicks = xTicks.values;

    std::vector<View> children{ChartPlot(model, std::move(gridTicks))};
    if (model->showsLegend()) {
        parts.legend = true;
        children.push_back(ChartLegendView(model));
    }
    // A title with empty text counts as absent and takes no space or spacing.
    if (options.xAxisTitle && !options.xAxisTitle->text.empty()) {
        parts.xTitle = true;
        children.push_back(axisTitle(*options.xAxisTitle));
    }
    if (options.yAxisTitle && !options.yAxisTitle->text.empty()) {
        parts.yTitle = true;
        children.push_back(axisTitle(*options.yAxisTitle));
    }
    // All y labels come before the x labels, as the layout finds the first x label by counting the
    // y values.
    for (const std::string& label : yTicks.labels) children.push_back(axisLabel(label, options.yAxis));
    for (const std::string& label : xTicks.labels) children.push_back(axisLabel(label, options.xAxis));
    parts.yValues = std::move(yTicks.values);
    parts.xValues = std::move(xTicks.values);
    // The model is moved last: options refers into it and is read until here.
    return CustomLayout(ChartFrameLayout(std::move(model), std::move(parts)), std::move(children));
}

}  // namespace ui::charts_internal
