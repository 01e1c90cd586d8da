/*
 * Compares the Swift source text that the five data descriptors generate with complete expected
 * strings. Each test hands expectSnippets a list of cases, and a case holds a name for messages,
 * the builder, a variant id ("" where the case names none), the field values changed on top of it
 * and the whole snippet. The expected strings are joined from shared pieces, so commas, line
 * breaks and indentation at the seams belong to the check. The last test stands apart: it compares
 * a snippet made from no values with one made from the descriptor's defaults.
 */
#include "PelyxStudioKit/Descriptors/Data/DataDescriptors.h"

#include <gtest/gtest.h>

#include "support/DescriptorTestSupport.h"

namespace data_descriptors_tests {

namespace {

using descriptor_test::expectSnippets;
using V = InspectorValue;

// The leading Swift comment is part of the generated text, and each table case starts with it. The
// piece ends just inside the open parenthesis, so the rows must follow directly.
const std::string tableHead =
    "// Fictitious rows: pass your own Identifiable values. Bind sort and selection to your own @State.\n"
    "PelyxTable(\n";
// The ids matter beyond this list, because the selection cases name "s2", the second row. North
// Mills and Old Foundry share the value 9640, which gives a sort by riders a tie. The accented
// letters and the dash are expected as the characters themselves, not as Swift escapes.
const std::string stationRows =
    "    [\n"
    "        PelyxChartPoint(id: \"s1\", label: \"Harbour Square\", value: 48200, series: \"On time\"),\n"
    "        PelyxChartPoint(id: \"s2\", label: \"\u00c9lan\u2013Universit\u00e9\", value: 31750, series: \"On "
    "time\"),\n"
    "        PelyxChartPoint(id: \"s3\", label: \"North Mills\", value: 9640, series: \"Delayed\"),\n"
    "        PelyxChartPoint(id: \"s4\", label: \"Parc des \u00c9rables\", value: 22310, series: \"On time\"),\n"
    "        PelyxChartPoint(id: \"s5\", label: \"Old Foundry\", value: 9640, series: \"Closed\"),\n"
    "    ],\n";
// Ends at the bracket without a comma or line break, since what follows depends on the case. The
// expected strings therefore continue with ",\n" themselves.
const std::string tableColumns =
    "    columns: [\n"
    "        PelyxTableColumn(\"Station\", id: \"name\") { $0.x.label() },\n"
    "        PelyxTableColumn(\"Status\", id: \"status\") { $0.series ?? \"\" }\n"
    "            .badged { $0.series == \"On time\" ? .success : .warning },\n"
    "        PelyxTableColumn(\"Riders\", id: \"riders\", sortingBy: { $0.value }) { $0.value.formatted(.number) }\n"
    "            .aligned(.trailing),\n"
    "    ]";

// Optional arguments come in the order sort, selection, emptyTitle, and each one disappears when
// it has nothing to say: sort "none", no selection, or an empty title. The last argument written
// carries no comma, whichever one it is.
TEST(DataDescriptorsTests, TableSnippetWritesTheChosenRowsSortSelectionAndEmptyTitle) {
    // One row keeps the first station only. The two adjacent literals join into a line break, four
    // spaces and the closing bracket, so the indentation matches that of the five-row list.
    const std::string oneRow =
        "    [\n        PelyxChartPoint(id: \"s1\", label: \"Harbour Square\", value: 48200, series: \"On time\"),\n   "
        " ],\n";
    expectSnippets({
        {"defaults",
         &DataDescriptors::table,
         "",
         {},
         tableHead + stationRows + tableColumns +
             ",\n    sort: .constant(PelyxTableSort(columnID: \"riders\", order: .reverse)),\n    selection: "
             ".single(.constant(\"s2\")),\n"
             "    emptyTitle: \"No station\"\n)"},
        {"sorted by name, no selection",
         &DataDescriptors::table,
         "sorted",
         {},
         tableHead + stationRows + tableColumns +
             ",\n    sort: .constant(PelyxTableSort(columnID: \"name\")),\n    emptyTitle: \"No station\"\n)"},
        {"empty, single",
         &DataDescriptors::table,
         "empty",
         {},
         tableHead + "    [PelyxChartPoint](),\n" + tableColumns +
             ",\n    sort: .constant(PelyxTableSort(columnID: \"riders\", order: .reverse)),\n    selection: "
             ".single(.constant(nil)),\n"
             "    emptyTitle: \"No station\"\n)"},
        {"one row, multiple, unsorted, escaped title",
         &DataDescriptors::table,
         "selection",
         {{"rows", V::number(1)}, {"sort", V::choice("none")}, {"emptyTitle", V::text("Say \"none\" \\ ok")}},
         tableHead + oneRow + tableColumns +
             ",\n    selection: .multiple(.constant([])),\n    emptyTitle: \"Say \\\"none\\\" \\\\ ok\"\n)"},
        {"multiple with rows, no empty title",
         &DataDescriptors::table,
         "selection",
         {{"emptyTitle", V::text("")}},
         tableHead + stationRows + tableColumns +
             ",\n    sort: .constant(PelyxTableSort(columnID: \"riders\", order: .reverse)),\n    selection: "
             ".multiple(.constant([\"s2\"]))\n)"},
    });
}

// Writes one line per point in the order given, and each line ends with a comma, the last one too.
// That lets the results of two calls be joined directly. With {"Jan", 65} and "South" the line
// reads PelyxChartPoint(label: "Jan", value: 65, series: "South"), after four spaces.
std::string months(const std::vector<std::pair<std::string, int>>& points, const char* series = nullptr) {
    std::string lines;
    // The series text is built only for a non-null pointer, because joining a null char pointer to
    // a std::string is undefined.
    for (const auto& [label, value] : points)
        lines += "    PelyxChartPoint(label: \"" + label + "\", value: " + std::to_string(value) +
                 (series ? std::string(", series: \"") + series + "\"" : std::string()) + "),\n";
    return lines;
}

// The title is written even when empty, since it is the unnamed first argument, while an empty
// unit is left out. The kind appears only for area and bar, and showsSummary only when it is
// false. With no points the list closes on the same line, as "points: []".
TEST(DataDescriptorsTests, ChartSnippetListsThePointsOfEachSeriesAndTheNonDefaultArguments) {
    // A single series carries no series name on its points, so this text is made without one.
    const std::string north = months({{"Jan", 42}, {"Feb", 48}, {"Mar", 55}, {"Apr", 61}, {"May", 58}, {"Jun", 70}});
    // The points value counts months per series: 3 with two series gives six lines, the three of
    // North before the three of South.
    expectSnippets({
        {"defaults",
         &DataDescriptors::chart,
         "",
         {},
         "PelyxChart(\"Energy produced\", points: [\n" + north +
             "], xAxisTitle: \"Month\", yAxisTitle: \"Energy\", unit: \"MWh\")"},
        {"empty",
         &DataDescriptors::chart,
         "empty",
         {},
         "PelyxChart(\"Nothing measured yet\", points: [], xAxisTitle: \"Month\", yAxisTitle: \"Energy\", unit: "
         "\"MWh\")"},
        {"area without unit or summary",
         &DataDescriptors::chart,
         "area",
         {{"unit", V::text("")}, {"summary", V::bool_(false)}},
         "PelyxChart(\"Energy produced\", points: [\n" + north +
             "], kind: .area, xAxisTitle: \"Month\", yAxisTitle: \"Energy\", showsSummary: false)"},
        {"two series of three months, bars",
         &DataDescriptors::chart,
         "series",
         {{"points", V::number(3)}, {"kind", V::choice("bar")}},
         "PelyxChart(\"Energy produced\", points: [\n" + months({{"Jan", 42}, {"Feb", 48}, {"Mar", 55}}, "North") +
             months({{"Jan", 65}, {"Feb", 60}, {"Mar", 57}}, "South") +
             "], kind: .bar, xAxisTitle: \"Month\", yAxisTitle: \"Energy\", unit: \"MWh\")"},
        {"empty title",
         &DataDescriptors::chart,
         "empty",
         {{"title", V::text("")}, {"summary", V::bool_(false)}},
         "PelyxChart(\"\", points: [], xAxisTitle: \"Month\", yAxisTitle: \"Energy\", unit: \"MWh\", showsSummary: "
         "false)"},
    });
}

// The value, unit, change, period and tone are written only inside .loaded. The loading, empty and
// idle states drop them all, and failed writes its message and an empty onRetry closure instead.
TEST(DataDescriptorsTests, MetricCardSnippetWritesTheMetricOnlyWhenLoaded) {
    // The change is entered in percent and written as a fraction, so 0.5 becomes 0.005. Zero is a
    // real figure: both "value: 0" and "change: 0" stay in the text. An empty unit and the neutral
    // tone are the parts that vanish.
    expectSnippets({
        {"defaults",
         &DataDescriptors::metricCard,
         "",
         {},
         "PelyxMetricCard(\"Response time\", state: .loaded(PelyxMetric(value: 182, unit: \"ms\", change: -0.06, "
         "period: \"vs last week\", tone: "
         ".negativeIsGood)))"},
        {"growth",
         &DataDescriptors::metricCard,
         "growth",
         {},
         "PelyxMetricCard(\"Monthly revenue\", state: .loaded(PelyxMetric(value: 482, unit: \"k$\", change: 0.04, "
         "period: \"vs last week\", tone: "
         ".positiveIsGood)))"},
        {"loading", &DataDescriptors::metricCard, "loading", {}, "PelyxMetricCard(\"Response time\", state: .loading)"},
        {"empty", &DataDescriptors::metricCard, "empty", {}, "PelyxMetricCard(\"Response time\", state: .empty)"},
        {"idle",
         &DataDescriptors::metricCard,
         "",
         {{"state", V::choice("idle")}},
         "PelyxMetricCard(\"Response time\", state: .idle)"},
        {"failed",
         &DataDescriptors::metricCard,
         "failed",
         {},
         "PelyxMetricCard(\"Response time\", state: .failed(message: \"The report could not be loaded.\"), onRetry: { "
         "})"},
        {"neutral, no unit, half a percent",
         &DataDescriptors::metricCard,
         "",
         {{"tone", V::choice("neutral")}, {"unit", V::text("")}, {"change", V::number(0.5)}, {"value", V::number(0)}},
         "PelyxMetricCard(\"Response time\", state: .loaded(PelyxMetric(value: 0, change: 0.005, period: \"vs last "
         "week\")))"},
        {"no change",
         &DataDescriptors::metricCard,
         "",
         {{"change", V::number(0)}, {"title", V::text("")}},
         "PelyxMetricCard(\"\", state: .loaded(PelyxMetric(value: 182, unit: \"ms\", change: 0, period: \"vs last "
         "week\", tone: .negativeIsGood)))"},
    });
}

// Builds the whole expected grid snippet around the parts that vary. The arguments must be
// complete lines, each with its indentation, comma and line break, because emptyTitle always
// follows them. A selectable grid differs in two places that have to agree: the closure takes
// isSelected, and the cell gains the image line that uses it.
std::string gridSnippet(const std::string& head, const std::string& count, const std::string& arguments,
                        bool selectable) {
    // The count is the open end of a Swift range, so "0" gives 0..<0 and no cells. The doubled
    // backslashes leave Swift interpolations such as \($0 + 1) in the text. By the written formula
    // the first cell is worth 900 and the eleventh 900 + 1400 % 1300 = 1000.
    return head + "\nPelyxDataGrid(\n    (0..<" + count +
           ").map { PelyxChartPoint(label: \"Listing \\($0 + 1)\", value: Double(900 + $0 * 140 % 1300)) },\n" +
           arguments + "    emptyTitle: \"No listing\"\n) " + (selectable ? "{ sample, isSelected in" : "{ sample in") +
           "\n    VStack(alignment: .leading, spacing: 4) {\n"
           "        Text(verbatim: sample.x.label()).font(.headline)\n"
           "        Text(verbatim: \"\\(Int(sample.value)) "
           "$\").font(.callout.monospacedDigit()).foregroundStyle(.secondary)\n" +
           (selectable ? "        Image(systemName: isSelected ? \"checkmark.circle.fill\" : \"circle\")\n" : "") +
           "    }\n"
           "    .frame(maxWidth: .infinity, alignment: .leading)\n"
           "    .padding(12)\n"
           "    .background(.quaternary, in: RoundedRectangle(cornerRadius: 12, style: .continuous))\n"
           "}\n"
           ".frame(minHeight: 320)";
}

// Layout, spacing and selection are written in that order and only when they differ from the
// defaults, so the default grid passes no argument lines at all.
TEST(DataDescriptorsTests, DataGridSnippetGeneratesItsCellsAndWritesLayoutSpacingAndSelection) {
    const std::string head = "// Generated sample cells: pass your own Identifiable values.";
    // The extra sentence belongs only to a snippet that has a selection to bind.
    const std::string bound = head + " Bind selection to your own @State.";
    // The column count matters only to the fixed layout. In the last case columns is 5 but the
    // layout stays adaptive, so the 5 must not show up anywhere in the text.
    expectSnippets({
        {"defaults", &DataDescriptors::dataGrid, "", {}, gridSnippet(head, "12", "", false)},
        {"empty", &DataDescriptors::dataGrid, "empty", {}, gridSnippet(head, "0", "", false)},
        {"fixed", &DataDescriptors::dataGrid, "fixed", {}, gridSnippet(head, "12", "    layout: .fixed(3),\n", false)},
        {"selectable, fixed 3, md",
         &DataDescriptors::dataGrid,
         "selectable",
         {{"layout", V::choice("fixed")}, {"spacing", V::choice("md")}},
         gridSnippet(bound, "12", "    layout: .fixed(3),\n    spacing: .md,\n    selection: .constant([]),\n", true)},
        {"adaptive keeps no columns, xs",
         &DataDescriptors::dataGrid,
         "",
         {{"columns", V::number(5)}, {"spacing", V::choice("xs")}, {"items", V::number(24)}},
         gridSnippet(head, "24", "    spacing: .xs,\n", false)},
    });
}

// This and the four constants below stop after the title, without the closing parenthesis, so that
// a test can add detail, systemImage and tone before closing the event. The time is 08:00 UTC on 1
// June 2026.
const std::string ordered =
    "    PelyxTimelineEvent(id: \"ordered\", date: Date(timeIntervalSince1970: 1780300800), title: \"Order placed\"";
const std::string paid =
    "    PelyxTimelineEvent(id: \"paid\", date: Date(timeIntervalSince1970: 1780302600), title: \"Payment confirmed\"";
// This is 05:00 UTC on 2 June, early enough that a zone a few hours to the west still counts it as
// 1 June.
const std::string packed =
    "    PelyxTimelineEvent(id: \"packed\", date: Date(timeIntervalSince1970: 1780376400), title: \"Parcel packed\"";
const std::string shipped =
    "    PelyxTimelineEvent(id: \"shipped\", date: Date(timeIntervalSince1970: 1780399800), title: \"Handed to the "
    "carrier\"";
// The only event with a tone, which is its last argument.
const std::string delivered =
    "    PelyxTimelineEvent(id: \"delivered\", date: Date(timeIntervalSince1970: 1780574400), title: \"Delivered\"";

// The switches for details and symbols remove those parts from each event, while title, date and
// tone remain. The order setting changes only an argument: "newest first" lists the events in the
// same sequence as the defaults and adds order: .descending.
TEST(DataDescriptorsTests, TimelineSnippetWritesEachEventWithTheShownPartsAndTheCallsArguments) {
    // Payment and hand-over have a symbol but no detail, so their lines show that a missing detail
    // leaves no empty argument behind.
    const std::string full = ordered + ", detail: \"Order A-1042, three items\", systemImage: \"cart.fill\"),\n" +
                             paid + ", systemImage: \"creditcard.fill\"),\n" + packed +
                             ", detail: \"Warehouse 4, aisle 12\", systemImage: \"shippingbox.fill\"),\n" + shipped +
                             ", systemImage: \"truck.box.fill\"),\n" + delivered +
                             ", detail: \"Left at the front desk\", systemImage: \"checkmark\", tone: .success),\n";
    const std::string titles =
        ordered + "),\n" + paid + "),\n" + packed + "),\n" + shipped + "),\n" + delivered + ", tone: .success),\n";
    // An event count of 2 keeps the first two events. With the empty title removed as well, the
    // call closes with "])" and nothing after the list.
    expectSnippets({
        {"defaults",
         &DataDescriptors::timeline,
         "",
         {},
         "PelyxTimeline([\n" + full + "], emptyTitle: \"Nothing has happened yet\")"},
        {"empty",
         &DataDescriptors::timeline,
         "empty",
         {},
         "PelyxTimeline([], emptyTitle: \"Nothing has happened yet\")"},
        {"newest first",
         &DataDescriptors::timeline,
         "newest",
         {},
         "PelyxTimeline([\n" + full + "], order: .descending, emptyTitle: \"Nothing has happened yet\")"},
        {"titles only, no empty title",
         &DataDescriptors::timeline,
         "titles",
         {{"emptyTitle", V::text("")}},
         "PelyxTimeline([\n" + titles + "])"},
        {"two events, symbols off",
         &DataDescriptors::timeline,
         "",
         {{"events", V::number(2)}, {"symbols", V::bool_(false)}},
         "PelyxTimeline([\n" + ordered + ", detail: \"Order A-1042, three items\"),\n" + paid +
             "),\n], emptyTitle: \"Nothing has happened yet\")"},
    });
}

// A snippet must not rely on all its values being present. Here it is made once from values that
// know no fields and once from the descriptor's defaults, and both texts must match. A fallback
// written into a snippet that drifts from its field's default fails here. Going through builders()
// covers each data descriptor registered there without naming it.
TEST(DataDescriptorsTests, ValuesWithoutTheFieldsReadTheFieldDefaults) {
    for (const DescriptorBuilder builder : DataDescriptors::builders()) {
        const ComponentDescriptor descriptor = builder();
        EXPECT_EQ(descriptor.makeSnippet()(InspectorValues({})), descriptor.makeSnippet()(descriptor.defaultValues()))
            << descriptor.id();
    }
}

}  // namespace

}  // namespace data_descriptors_tests
