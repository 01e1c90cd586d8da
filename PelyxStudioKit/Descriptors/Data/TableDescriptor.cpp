/*
 * Shows a sortable, selectable table of sample stations and writes the Swift code for the same
 * table. Both paths start from shownStations and tableSort, so they agree on rows and order. For
 * the live table each station becomes a PelyxChartPoint, with the name as its x category, the
 * riders as its value and the translated status as its series; stationColumns reads those slots
 * back. TablePreview seeds its sort and selection from the inspector and then lets the table
 * change them through bindings.
 */
#include <array>
#include <map>
#include <set>

#include "DODivadComponents/PelyxBadgeTone.h"
#include "DODivadData/PelyxChartPoint.h"
#include "DODivadData/PelyxTable.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Data/DataDescriptors.h"
#include "PelyxStudioKit/Descriptors/Data/internal/DataSampleCaption.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Stacks.h"

namespace table_descriptor {
namespace {

struct Station {
    const char* id;
    const char* name;
    const char* status;  // a studio text key
    double riders;
};

// Two stations share their riders so that a sort by riders shows how ties keep their order.
constexpr std::array<Station, 5> sampleStations{{
    {"s1", "Harbour Square", StudioKey("On time"), 48200},
    {"s2", "\u00c9lan\u2013Universit\u00e9", StudioKey("On time"), 31750},
    {"s3", "North Mills", StudioKey("Delayed"), 9640},
    {"s4", "Parc des \u00c9rables", StudioKey("On time"), 22310},
    {"s5", "Old Foundry", StudioKey("Closed"), 9640},
}};

enum class SortColumn { none, name, riders };
enum class SelectionMode { none, single, multiple };

// The upper bound equals the number of sample stations, so raise it together with the array.
const NumberKey rows{"rows", StudioKey("Rows"), {.lower = 0, .upper = 5, .step = 1, .default_ = 5}};
// Apart from none, an option id is also a column id: tableSort passes it on as the column to sort
// by, so it must match an id in stationColumns. The status column has no option here.
const ChoiceKey<SortColumn> sort{"sort",
                                 StudioKey("Sorted by"),
                                 {{SortColumn::none, "none", StudioKey("Unsorted")},
                                  {SortColumn::name, "name", StudioKey("Station")},
                                  {SortColumn::riders, "riders", StudioKey("Daily riders")}},
                                 SortColumn::riders};
const ToggleKey descending{"descending", StudioKey("Descending"), true};
const ChoiceKey<SelectionMode> selection{"selection",
                                         StudioKey("Selection"),
                                         {{SelectionMode::none, "none", StudioKey("None")},
                                          {SelectionMode::single, "single", StudioKey("Single")},
                                          {SelectionMode::multiple, "multiple", StudioKey("Multiple")}},
                                         SelectionMode::single};
const TextKey emptyTitle{"emptyTitle", StudioKey("Empty state title"), {.default_ = "No station", .maxLength = 60}};

// The station that starts selected, when the table shows it.
constexpr const char* seededStation = "s2";

std::vector<Station> shownStations(const InspectorValues& values) {
    return firstSampleItems(sampleStations, values[rows]);
}

// The defaults give the column riders in reverse order. With none chosen there is no sort at all,
// and the descending toggle has no effect.
std::optional<PelyxTableSort> tableSort(const InspectorValues& values) {
    const SortColumn column = values[sort];
    if (column == SortColumn::none) return std::nullopt;
    return PelyxTableSort{sort.optionID(column),
                          values[descending] ? PelyxSortOrder::reverse : PelyxSortOrder::forward};
}

using Tones = std::map<std::string, PelyxBadgeTone>;

// The tone of each status as shown in the interface language, so a row's looked-up status finds
// its tone; of two statuses shown alike, the first keeps its tone.
Tones localizedTones() {
    const std::array<std::pair<const char*, PelyxBadgeTone>, 3> tones{{
        {StudioKey("On time"), PelyxBadgeTone::success},
        {StudioKey("Delayed"), PelyxBadgeTone::warning},
        {StudioKey("Closed"), PelyxBadgeTone::critical},
    }};
    Tones localized;
    // emplace leaves an existing key alone, which is what makes the first tone win; assigning
    // through operator[] would let the last one win.
    for (const auto& [status, tone] : tones) localized.emplace(StudioL10n::text(status), tone);
    return localized;
}

using Column = PelyxTableColumn<PelyxChartPoint>;

// The riders column takes two functions, one for the number to sort by and one for the text to
// show. Sorting by the text would go wrong: compared as strings, "9,640" comes after "48,200". The
// badge function copies the tones, because the columns outlive this call and the parameter is just
// a reference.
std::vector<Column> stationColumns(const Tones& tones) {
    const auto seriesText = [](const PelyxChartPoint& row) { return row.series.value_or(""); };
    return {
        Column::text(StudioL10n::text("Station"), "name", [](const PelyxChartPoint& row) { return row.x.label(); }),
        Column::text(StudioL10n::text("Status"), "status", seriesText)
            .badged([tones](const PelyxChartPoint& row) -> std::optional<PelyxBadgeTone> {
                // A row without a series is looked up as an empty string; a status that isn't in
                // the map gets no tone.
                const auto found = tones.find(row.series.value_or(""));
                if (found == tones.end()) return std::nullopt;
                return found->second;
            }),
        Column::sortingBy(
            StudioL10n::text("Riders"), "riders", [](const PelyxChartPoint& row) { return row.value; },
            [](const PelyxChartPoint& row) { return fnd::NumberFormat::number().format(row.value); })
            .aligned(PelyxTableColumnAlignment::trailing),
    };
}

// The live table over the sample stations. Sort and selection are the preview's own, seeded
// once per identity and changed by clicks on the headers and rows.
struct TablePreview : ui::Component<TablePreview> {
    // This field, like sort and emptyTitle below, hides the field key of the same name inside the
    // struct.
    std::vector<PelyxChartPoint> rows;
    Tones tones;
    SelectionMode selectionMode = SelectionMode::none;
    std::string emptyTitle;
    // This and the two selections below are starting values. Once the state exists under an
    // identity, body works with the stored value, so clicks aren't undone when body runs again.
    std::optional<PelyxTableSort> sort;
    std::optional<std::string> single;
    std::set<std::string> multiple;

    ui::View body(ui::Context& cx) const {
        // The three states are requested in every selection mode, each under its own name; the
        // mode decides just which selection binding reaches the table. With none,
        // options.selection keeps its default.
        const auto sortState = cx.state<std::optional<PelyxTableSort>>("sort", sort);
        const auto singleState = cx.state<std::optional<std::string>>("single", single);
        const auto multipleState = cx.state<std::set<std::string>>("multiple", multiple);
        PelyxTable<PelyxChartPoint>::Options options{.sort = sortState.binding()};
        if (selectionMode == SelectionMode::single)
            options.selection = PelyxTableSelection<std::string>::single(singleState.binding());
        else if (selectionMode == SelectionMode::multiple)
            options.selection = PelyxTableSelection<std::string>::multiple(multipleState.binding());
        // An emptied field leaves the table's own default title in place instead of showing a
        // blank one.
        if (!emptyTitle.empty()) options.emptyTitle = ui::LocalizedStringKey{emptyTitle};
        return ui::View(
                   ui::VStack(ui::HorizontalAlignment::leading, 10,
                              {ui::View(PelyxTable<PelyxChartPoint>(rows, stationColumns(tones), std::move(options)))
                                   // The table takes a Tab stop, and a screen reader reads this there.
                                   .accessibilityLabel(StudioL10n::text("Station ridership"))
                                   .frame({.maxHeight = 420}),
                               dataSampleCaption()}))
            .frame({.maxWidth = 520});
    }

    // Compares every field, so a new field takes part by itself, provided its type has an equality
    // operator.
    bool operator==(const TablePreview&) const = default;
};

// The status is translated here with the same call that localizedTones uses for its keys.
// Translating one side differently would leave the rows without a badge tone.
ui::View tablePreview(const InspectorValues& values) {
    std::vector<PelyxChartPoint> points;
    for (const Station& station : shownStations(values))
        points.emplace_back(station.id, PelyxChartX::category(station.name), station.riders,
                            StudioL10n::text(station.status));
    // The seeded station is second in the sample list, so it is in the table from two rows up.
    // With none or one, both selections start empty and don't name a row that isn't there.
    const bool seeds = points.size() >= 2;
    return ui::View(TablePreview{
                        .rows = points,
                        .tones = localizedTones(),
                        .selectionMode = values[selection],
                        .emptyTitle = values[emptyTitle],
                        .sort = tableSort(values),
                        .single = seeds ? std::optional<std::string>(seededStation) : std::nullopt,
                        .multiple = seeds ? std::set<std::string>{seededStation} : std::set<std::string>{},
                    })
        .id(previewIdentity(values));
}

// With no rows, a bare [] would give Swift nothing to infer the row type from, so the empty array
// names it. The returned text already ends in a comma, which is why tableSnippet follows it with a
// plain line break. The status is written as its key, not translated.
std::string rowsPart(const std::vector<Station>& stations) {
    if (stations.empty()) return "    [PelyxChartPoint](),";
    std::vector<std::string> lines;
    for (const Station& station : stations)
        lines.push_back("        PelyxChartPoint(id: " + SwiftLiteral::string(station.id) + ", label: " +
                        SwiftLiteral::string(station.name) + ", value: " + SwiftLiteral::number(station.riders) +
                        ", series: " + SwiftLiteral::string(station.status) + "),");
    return "    [\n" + SnippetText::joined(lines, "\n") + "\n    ],";
}

std::string tableSnippet(const InspectorValues& values) {
    const std::vector<Station> stations = shownStations(values);
    // The parts are joined with commas between them and none after the last, so an optional
    // argument can be dropped freely. Their order is the order of the Swift call's arguments.
    std::vector<std::string> parts{
        "    columns: [\n"
        "        PelyxTableColumn(\"Station\", id: \"name\") { $0.x.label() },\n"
        "        PelyxTableColumn(\"Status\", id: \"status\") { $0.series ?? \"\" }\n"
        "            .badged { $0.series == \"On time\" ? .success : .warning },\n"
        "        PelyxTableColumn(\"Riders\", id: \"riders\", sortingBy: { $0.value }) { $0.value.formatted(.number) "
        "}\n"
        "            .aligned(.trailing),\n"
        "    ]"};
    // A forward sort is written without its order, which relies on forward being the Swift
    // default; the defaults here write riders with .reverse.
    if (const std::optional<PelyxTableSort> order = tableSort(values))
        parts.push_back("    sort: .constant(PelyxTableSort(columnID: " + SwiftLiteral::string(order->columnID) +
                        (order->order == PelyxSortOrder::reverse ? ", order: .reverse" : "") + "))");
    // Must stay the same test as in tablePreview, or the code would select a row the preview
    // doesn't.
    const bool seeds = stations.size() >= 2;
    // A constant binding ignores writes, so the pasted table keeps this selection until it's bound
    // to real state, as the snippet's opening line advises.
    if (values[selection] == SelectionMode::single)
        parts.push_back(seeds ? "    selection: .single(.constant(\"s2\"))" : "    selection: .single(.constant(nil))");
    else if (values[selection] == SelectionMode::multiple)
        parts.push_back(seeds ? "    selection: .multiple(.constant([\"s2\"]))"
                              : "    selection: .multiple(.constant([]))");
    if (!values[emptyTitle].empty()) parts.push_back("    emptyTitle: " + SwiftLiteral::string(values[emptyTitle]));
    return "// Fictitious rows: pass your own Identifiable values. Bind sort and selection to your own @State.\n"
           "PelyxTable(\n" +
           rowsPart(stations) + "\n" + SnippetText::joined(parts, ",\n") + "\n)";
}

// The sorted preset switches descending off as well, because the toggle is on by default and the
// names would otherwise run backwards.
ComponentDescriptor tableDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-table",
        .fields = {rows, sort, descending, selection, emptyTitle},
        .variants =
            {
                {.id = "sorted",
                 .title = StudioKey("Sorted"),
                 .values = {sort(SortColumn::name), descending(false), selection(SelectionMode::none)}},
                {.id = "selection",
                 .title = StudioKey("Multiple selection"),
                 .values = {selection(SelectionMode::multiple)}},
                {.id = "empty", .title = StudioKey("Empty"), .values = {rows(0)}},
            },
        .isComposable = false,
        .prefersStage = false,
        .preview = tablePreview,
        .snippet = tableSnippet,
    });
}

}  // namespace
}  // namespace table_descriptor

ComponentDescriptor DataDescriptors::table() { return table_descriptor::tableDescriptor(); }
