#pragma once

// What a chart draws around its marks: the colours of its series, its axes and their titles,
// its legend and its x-selection. Each has a default a reader of charts expects: a value axis
// at the trailing edge with grid lines and about five rounded ticks, an x axis along the
// bottom, a legend under the plot when there are series, the framework's palette.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Foundation/Date.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/StrokeStyle.h"

namespace ui {

enum class ChartVisibility : std::uint8_t { automatic, visible, hidden };

// Where an axis, an axis title or the legend sits around the plot.
enum class ChartEdge : std::uint8_t { automatic, leading, trailing, top, bottom };

struct ChartAxis {
    ChartVisibility visibility = ChartVisibility::automatic;
    ChartEdge position = ChartEdge::automatic;  // y: leading or trailing (default); x: bottom
    std::optional<int> desiredCount;            // ticks aimed at; about five by default
    bool showsGridLines = true;
    bool showsTicks = false;
    bool showsLabels = true;
    double gridLineWidth = 0.5;
    std::optional<Color> gridColor;   // default: the separator colour
    std::optional<Font> labelFont;    // default: caption 2
    std::optional<Color> labelColor;  // default: the secondary style
};

struct ChartAxisTitle {
    std::string text;
    ChartEdge position = ChartEdge::automatic;  // x: bottom; y: top of the value axis
    HorizontalAlignment alignment = HorizontalAlignment::center;
    std::optional<double> spacing;
    std::optional<Font> font;
    std::optional<Color> color;
};

struct ChartLegend {
    ChartVisibility visibility = ChartVisibility::automatic;  // shown when there are series
    ChartEdge position = ChartEdge::automatic;                // bottom by default
    HorizontalAlignment alignment = HorizontalAlignment::leading;
    std::optional<double> spacing;  // between legend and plot; 8 by default
};

// Series names mapped to colours; a series beyond the range cycles through it, one not in
// the domain takes the next colour of the framework's palette.
struct ChartForegroundScale {
    std::vector<std::string> domain;
    std::vector<Color> range;
};

// The selected x the chart writes while the pointer hovers or drags over the plot, and the
// arrow keys move: a number, an instant or a category, matching the x axis (a binding of
// another kind than the axis is never written).
using ChartXSelection = std::variant<std::monostate, Binding<std::optional<double>>, Binding<std::optional<fnd::Date>>,
                                     Binding<std::optional<std::string>>>;

struct ChartOptions {
    std::optional<ChartForegroundScale> foregroundScale;
    ChartAxis xAxis;
    ChartAxis yAxis;
    std::optional<ChartAxisTitle> xAxisTitle;
    std::optional<ChartAxisTitle> yAxisTitle;
    ChartLegend legend;
    ChartXSelection xSelection;
    // Above this many marks the marks are read per series instead of one by one.
    int accessibleMarkLimit = 250;
};

// The framework's palette, in the order series take it.
const std::vector<Color>& chartPalette();

}  // namespace ui
