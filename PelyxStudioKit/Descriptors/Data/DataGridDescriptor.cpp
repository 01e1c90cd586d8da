/*
 * Defines the data grid's entry in the studio, with fields, variants, preview and Swift snippet.
 * `dataGridPreview` turns the inspector values into a `DataGridPreview`, which generates the
 * listings, keeps the selection as state and gives the grid a closure that makes a `ListingCell`
 * for each listing. Each listing carries its picture's index as text in its series, and the cell
 * turns it back into a subject. The snippet shares the settings but not the data: it writes a
 * formula for its own sample values.
 */
#include <array>
#include <charconv>
#include <cmath>
#include <set>

#include "DODivadData/PelyxChartPoint.h"
#include "DODivadData/PelyxDataGrid.h"
#include "DODivadData/PelyxGridLayout.h"
#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "DODivadTokens/PelyxSpacing.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Data/DataDescriptors.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/ListingArtwork.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewSceneStyle.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace data_grid_descriptor {
namespace {

// The name is translated only when a listing is made, in `sampleListings`, so the table itself
// doesn't depend on the language.
struct SampleListing {
    const char* name;  // a studio text key
    double basePrice;
};

// Listings repeat these six, each further round of six 60 dearer than the one before.
constexpr std::array<SampleListing, 6> listingKinds{{
    {StudioKey("Canal loft"), 1450},
    {StudioKey("Maple house"), 2180},
    {StudioKey("Harbour studio"), 990},
    {StudioKey("Garden flat"), 1320},
    {StudioKey("Mill duplex"), 1760},
    {StudioKey("Park view"), 1540},
}};

// Only the kind of layout; `dataGridPreview` joins it with the column count to make the real
// `PelyxGridLayout`.
enum class LayoutChoice { adaptive, fixed };

// At most 24 items, which is four full rounds of the six kinds; 0 brings up the grid's empty
// title.
const NumberKey items{"items", StudioKey("Items"), {.lower = 0, .upper = 24, .step = 1, .default_ = 12}};
const ChoiceKey<LayoutChoice> layout{"layout",
                                     StudioKey("Layout"),
                                     {{LayoutChoice::adaptive, "adaptive", StudioKey("Adaptive")},
                                      {LayoutChoice::fixed, "fixed", StudioKey("Fixed columns")}}};
// Read only with the fixed layout; the adaptive one ignores it in the preview and in the snippet.
const NumberKey columns{"columns", StudioKey("Columns"), {.lower = 2, .upper = 5, .step = 1, .default_ = 3}};
// The steps' own names, as the theme editor and the generated code write them.
const ChoiceKey<PelyxSpacingStep> spacing{"spacing",
                                          StudioKey("Spacing"),
                                          {{PelyxSpacingStep::xs, "xs", StudioKey("xs")},
                                           {PelyxSpacingStep::sm, "sm", StudioKey("sm")},
                                           {PelyxSpacingStep::md, "md", StudioKey("md")},
                                           {PelyxSpacingStep::lg, "lg", StudioKey("lg")}},
                                          PelyxSpacingStep::sm};
const ToggleKey selectable{"selectable", StudioKey("Selectable"), false};

using Listings = std::vector<PelyxChartPoint>;

// Each listing's series is the index of its picture, so the cell draws it without a lookup.
Listings sampleListings(double count) {
    Listings listings;
    // Fractions are cut off, so 3.7 gives 3. Anything below 1 gives 0, as does a NaN, for which
    // the comparison is false; the cast is then not reached.
    const int shown = count >= 1 ? static_cast<int>(std::trunc(count)) : 0;
    for (int index = 0; index < shown; ++index) {
        // Index 13 gives kind 1 and round 2: the "Maple house" at 2 * 60 + 2180 = 2300.
        const int kind = index % 6;
        const int round = index / 6;
        // The names repeat after six listings, so the index in the first argument is what tells
        // them apart.
        listings.emplace_back("listing-" + std::to_string(index),
                              PelyxChartX::category(StudioL10n::text(listingKinds[kind].name)),
                              round * 60 + listingKinds[kind].basePrice, std::to_string(kind));
    }
    return listings;
}

// Reads back the index written by `sampleListings`: "2" gives 2. A missing series, or text that
// isn't wholly a number, counts as 0.
ListingArtwork::Subject artworkSubject(const std::optional<std::string>& series) {
    int raw = 0;
    if (series) {
        const char* end = series->data() + series->size();
        const auto [at, error] = std::from_chars(series->data(), end, raw);
        // `from_chars` stops without an error at the first character it can't use, so the check of
        // the end is what turns "2x" into 0 instead of 2.
        if (error != std::errc() || at != end) raw = 0;
    }
    // A number that matches no subject falls back to the facade, so the cell has a picture in any
    // case.
    return ListingArtwork::fromRawValue(raw).value_or(ListingArtwork::Subject::facade);
}

// One listing: its picture over its name and monthly price, on the kit's opaque surface, with
// an accent border while selected.
struct ListingCell : ui::Component<ListingCell> {
    PelyxChartPoint listing;
    bool isSelected = false;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        const ui::RoundedRectangle outline(14, ui::RoundedCornerStyle::continuous);
        // Truncated before formatting, because a format without decimals could round: 1450.9 is to
        // show as 1450, not 1451.
        const std::string price =
            fnd::NumberFormat::number().fractionLength(0).format(std::trunc(listing.value)) + " $";
        // The single-line name keeps long translations from making some cells taller than others.
        // The frame widens the caption before the padding is added, so the text stays at the
        // leading edge, 10 points in.
        const ui::View caption =
            ui::VStack(ui::HorizontalAlignment::leading, 2,
                       {ui::Text(listing.x.label())
                            .font(theme.font(PelyxTextRole::callout).weight(ui::FontWeight::semibold))
                            .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                            .lineLimit(1),
                        ui::Text(price)
                            .font(theme.font(PelyxTextRole::caption).monospacedDigit())
                            .foregroundStyle(theme.color(PelyxColorToken::textSecondary))})
                .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
                .padding(ui::EdgeSet::horizontal, 10)
                .padding(ui::EdgeSet::vertical, 8);
        // The picture is clipped to its 78 points so that it can't run into the caption, then the
        // whole cell is clipped to the outline. The selection border is an overlay and so doesn't
        // change the cell's size.
        const ui::View cell =
            ui::VStack(
                ui::HorizontalAlignment::leading, 0,
                {ListingArtwork{.subject = artworkSubject(listing.series)}.frame(std::nullopt, 78).clipped(), caption})
                .clipShape(outline)
                .modifier(pelyxOpaqueSurface(outline));
        // Only a selected cell carries the accent border.
        return isSelected ? cell.overlay(outline.strokeBorder(theme.color(PelyxColorToken::accent), 2)) : cell;
    }

    bool operator==(const ListingCell&) const = default;
};

// The grid of sample listings in the shared scene. Its selection is the preview's own, empty
// at first and whenever a value changes.
struct DataGridPreview : ui::Component<DataGridPreview> {
    int count = 0;
    // These defaults apply only to a component made without the field; `dataGridPreview` sets all
    // four.
    PelyxGridLayout layout = PelyxGridLayout::adaptive(140);
    PelyxSpacingStep spacing = PelyxSpacingStep::sm;
    bool selectable = false;

    ui::View body(ui::Context& cx) const {
        // Declared whether or not the grid is selectable, and connected to the grid only in the
        // former case.
        const auto selection = cx.state<std::set<std::string>>("selection", {});
        PelyxDataGrid<Listings>::Options options{.layout = layout,
                                                 .axis = ui::Axis::vertical,
                                                 .spacing = spacing,
                                                 .emptyTitle = ui::LocalizedStringKey{StudioL10n::text("No listing")}};
        // Without this the options hold no binding, so the grid has nowhere to write a selection.
        if (selectable) options.selection = selection.binding();
        // Copies the flag instead of capturing `this`, so the closure doesn't depend on the
        // component's lifetime. Testing `selectable` again keeps the border off whatever the grid
        // passes as `isSelected`.
        const auto cell = [selectable = selectable](const PelyxChartPoint& listing, bool isSelected) {
            return ui::View(ListingCell{.listing = listing, .isSelected = selectable && isSelected});
        };
        // The listings are generated anew on each run of the body, so their names follow the
        // current language; the grid shares ownership of the constant list.
        return previewScene(
            PelyxDataGrid<Listings>(std::make_shared<const Listings>(sampleListings(count)), cell, std::move(options)),
            470);
    }

    // Covers the four settings but not the selection, which is held in the context.
    bool operator==(const DataGridPreview&) const = default;
};

// The identity made from the values is what resets the selection: when it changes, the view counts
// as a new one and its state starts afresh. Without it, selected listings could outlast a change
// of the item count.
ui::View dataGridPreview(const InspectorValues& values) {
    const bool isFixed = values[layout] == LayoutChoice::fixed;
    return ui::View(DataGridPreview{
                        .count = static_cast<int>(std::max(0.0, std::trunc(values[items]))),
                        .layout = isFixed ? PelyxGridLayout::fixed(static_cast<int>(values[columns]))
                                          : PelyxGridLayout::adaptive(140),
                        .spacing = values[spacing],
                        .selectable = values[selectable],
                    })
        .id(previewIdentity(values));
}

// Builds Swift source from two lists, the call's arguments and the lines of its trailing closure,
// and joins them at the end.
std::string dataGridSnippet(const InspectorValues& values) {
    const bool isSelectable = values[selectable];
    // In Swift `*` and `%` bind equally and before `+`, so item 10 is "Listing 11" with 900 +
    // (1400 % 1300) = 1000. The doubled backslashes leave a single one in the output, for Swift's
    // interpolation.
    std::vector<std::string> arguments{
        "    (0..<" + SwiftLiteral::number(values[items]) +
        ").map { PelyxChartPoint(label: \"Listing \\($0 + 1)\", value: Double(900 + $0 * 140 % 1300)) }"};
    // The adaptive layout and the `sm` spacing are left out of the snippet as the plain case,
    // which relies on the grid's Swift defaults being the same.
    if (values[layout] == LayoutChoice::fixed)
        arguments.push_back("    layout: .fixed(" + SwiftLiteral::number(values[columns]) + ")");
    if (values[spacing] != PelyxSpacingStep::sm)
        arguments.push_back("    spacing: " + SwiftLiteral::enumCase(spacing.optionID(values[spacing]), "sm"));
    // A constant binding lets the snippet stand without a state declaration, but it ignores
    // selections; the heading comment therefore tells the reader to bind their own.
    if (isSelectable) arguments.push_back("    selection: .constant([])");
    arguments.push_back("    emptyTitle: " + SwiftLiteral::string("No listing"));
    // The closure takes `isSelected` only when a selection argument is written; the two must
    // change together for the Swift code to match.
    std::vector<std::string> closure{isSelectable ? "{ sample, isSelected in" : "{ sample in",
                                     "    VStack(alignment: .leading, spacing: 4) {",
                                     "        Text(verbatim: sample.x.label()).font(.headline)",
                                     "        Text(verbatim: \"\\(Int(sample.value)) "
                                     "$\").font(.callout.monospacedDigit()).foregroundStyle(.secondary)"};
    // Has to be added before the closing lines, so that the mark ends up inside the `VStack`.
    if (isSelectable)
        closure.push_back("        Image(systemName: isSelected ? \"checkmark.circle.fill\" : \"circle\")");
    closure.insert(closure.end(),
                   {"    }", "    .frame(maxWidth: .infinity, alignment: .leading)", "    .padding(12)",
                    "    .background(.quaternary, in: RoundedRectangle(cornerRadius: 12, style: .continuous))", "}"});
    // Arguments are joined with commas and closure lines with plain line breaks. The closure
    // follows the closing parenthesis on the same line, as Swift's trailing closure form.
    return std::string("// Generated sample cells: pass your own Identifiable values.") +
           (isSelectable ? " Bind selection to your own @State." : "") + "\nPelyxDataGrid(\n" +
           SnippetText::joined(arguments, ",\n") + "\n) " + SnippetText::joined(closure, "\n") +
           "\n.frame(minHeight: 320)";
}

// The "fixed" variant presets only the layout, so its number of columns comes from the `columns`
// field.
ComponentDescriptor dataGridDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-data-grid",
        .fields = {items, layout, columns, spacing, selectable},
        .variants =
            {
                {.id = "fixed", .title = StudioKey("Fixed columns"), .values = {layout(LayoutChoice::fixed)}},
                {.id = "selectable", .title = StudioKey("Selectable"), .values = {selectable(true)}},
                {.id = "empty", .title = StudioKey("Empty"), .values = {items(0)}},
            },
        .isComposable = false,
        .prefersStage = false,
        .preview = dataGridPreview,
        .snippet = dataGridSnippet,
    });
}

}  // namespace
}  // namespace data_grid_descriptor

// Makes the file-local descriptor available under the name declared in the header, which
// `builders` lists.
ComponentDescriptor DataDescriptors::dataGrid() { return data_grid_descriptor::dataGridDescriptor(); }
