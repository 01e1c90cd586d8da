/*
 * Defines the chart's entry in the studio: its inspector fields, its variants, a live preview and
 * a Swift snippet. The preview and the snippet receive the same inspector values and both take
 * their points from `sampleChartPoints`, so the generated code lists the very data that is drawn.
 * A new option has to be added as a key, to the descriptor's fields, and to both of these
 * functions.
 */
#include <array>

#include "DODivadData/PelyxChart.h"
#include "DODivadData/PelyxChartLogic.h"
#include "DODivadData/PelyxChartPoint.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Data/DataDescriptors.h"
#include "PelyxStudioKit/Descriptors/Data/internal/DataSampleCaption.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Stacks.h"

namespace chart_descriptor {
namespace {

// One row holds both plants' values for a month, so the two series always cover the same months.
struct SampleMonth {
    const char* label;  // shown as it is in every language
    double north;
    double south;
};

// Energy produced per month by two plants, one rising while the other falls.
constexpr std::array<SampleMonth, 6> sampleMonths{{
    {"Jan", 42, 65},
    {"Feb", 48, 60},
    {"Mar", 55, 57},
    {"Apr", 61, 52},
    {"May", 58, 49},
    {"Jun", 70, 44},
}};

// Each key has three uses: it is listed as a field, it indexes `InspectorValues`, and called with
// a value it makes a variant's preset.
const TextKey title{"title", StudioKey("Title"), {.default_ = "Energy produced", .maxLength = 60}};
const ChoiceKey<PelyxChartKind> kind{"kind",
                                     StudioKey("Mark"),
                                     {{PelyxChartKind::line, "line", StudioKey("Line")},
                                      {PelyxChartKind::bar, "bar", StudioKey("Bar")},
                                      {PelyxChartKind::area, "area", StudioKey("Area")}}};
// The upper bound equals the number of rows in `sampleMonths`; change the two together.
const NumberKey points{"points", StudioKey("Points"), {.lower = 0, .upper = 6, .step = 1, .default_ = 6}};
const ToggleKey twoSeries{"twoSeries", StudioKey("Two series"), false};
const TextKey unit{"unit", StudioKey("Unit"), {.default_ = "MWh", .maxLength = 8}};
const ToggleKey summary{"summary", StudioKey("Show summary"), true};

// The common form from which the preview makes chart points and the snippet makes source text.
struct SamplePoint {
    std::string label;
    double value = 0;
    std::optional<std::string> series;
};

// The first months of the "North" series (unnamed when alone), then, with two series, the
// same months of "South": the order the chart draws them in.
std::vector<SamplePoint> sampleChartPoints(const InspectorValues& values) {
    const std::vector<SampleMonth> months = firstSampleItems(sampleMonths, values[points]);
    // With two points and two series the result is North 42, North 48, South 65, South 60. With
    // one series it is 42, 48, both unnamed.
    const bool both = values[twoSeries];
    std::vector<SamplePoint> result;
    for (const SampleMonth& month : months)
        result.push_back({month.label, month.north, both ? std::optional<std::string>("North") : std::nullopt});
    if (both) {
        for (const SampleMonth& month : months) result.push_back({month.label, month.south, "South"});
    }
    return result;
}

ui::View chartPreview(const InspectorValues& values) {
    std::vector<PelyxChartPoint> shown;
    // The plants and the months are sample data, shown as the code writes them.
    for (const SamplePoint& point : sampleChartPoints(values))
        shown.push_back(PelyxChartPoint::labelled(point.label, point.value, point.series));
    // An empty field means no unit at all, so it is passed as an absent value and not as an empty
    // string.
    const std::string unitText = values[unit];
    PelyxChart chart(ui::LocalizedStringKey{values[title]}, std::move(shown),
                     {.kind = values[kind],
                      .xAxisTitle = StudioL10n::text("Month"),
                      .yAxisTitle = StudioL10n::text("Energy"),
                      .unit = unitText.empty() ? std::nullopt : std::optional<std::string>(unitText),
                      .showsSummary = values[summary]});
    // The width limit is set on the stack, so the chart and its caption are held to 560 points
    // together.
    return ui::View(ui::VStack(ui::HorizontalAlignment::leading, 10, {ui::View(std::move(chart)), dataSampleCaption()}))
        .frame({.maxWidth = 560});
}

std::string chartSnippet(const InspectorValues& values) {
    const std::vector<SamplePoint> samples = sampleChartPoints(values);
    // Stays as it is when there are no samples, which keeps the empty list on one line.
    std::string pointsArgument = "points: []";
    if (!samples.empty()) {
        // Each line ends with a comma, the last one too, which Swift allows in an array literal.
        std::vector<std::string> lines;
        for (const SamplePoint& point : samples)
            lines.push_back("    PelyxChartPoint(label: " + SwiftLiteral::string(point.label) +
                            ", value: " + SwiftLiteral::number(point.value) +
                            (point.series ? ", series: " + SwiftLiteral::string(*point.series) : "") + "),");
        pointsArgument = "points: [\n" + SnippetText::joined(lines, "\n") + "\n]";
    }
    std::vector<std::string> arguments{pointsArgument};
    // Options are written only when they differ from the plain case: a line chart, no unit, the
    // summary shown. The snippet stays short, but these conditions rely on the chart's Swift
    // defaults being the same.
    if (values[kind] != PelyxChartKind::line)
        arguments.push_back("kind: " + SwiftLiteral::enumCase(kind.optionID(values[kind]), "line"));
    // The axis titles are fixed English text here, whereas the preview shows them in the studio's
    // language.
    arguments.push_back("xAxisTitle: \"Month\"");
    arguments.push_back("yAxisTitle: \"Energy\"");
    if (!values[unit].empty()) arguments.push_back("unit: " + SwiftLiteral::string(values[unit]));
    if (!values[summary]) arguments.push_back("showsSummary: false");
    return "PelyxChart(" + SwiftLiteral::string(values[title]) + ", " + SnippetText::joined(arguments, ", ") + ")";
}

// A variant names just the fields it presets. "Empty" sets the points to 0, which leads to the
// `points: []` form in the snippet, and replaces the title to suit.
ComponentDescriptor chartDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-chart",
        .fields = {title, kind, points, twoSeries, unit, summary},
        .variants =
            {
                {.id = "bar", .title = StudioKey("Bar"), .values = {kind(PelyxChartKind::bar)}},
                {.id = "area", .title = StudioKey("Area"), .values = {kind(PelyxChartKind::area)}},
                {.id = "series", .title = StudioKey("Two series"), .values = {twoSeries(true)}},
                {.id = "empty", .title = StudioKey("Empty"), .values = {points(0), title("Nothing measured yet")}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = chartPreview,
        .snippet = chartSnippet,
    });
}

}  // namespace
}  // namespace chart_descriptor

// Gives the function declared in the header access to the descriptor, which is local to this file.
ComponentDescriptor DataDescriptors::chart() { return chart_descriptor::chartDescriptor(); }
