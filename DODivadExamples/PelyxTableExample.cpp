/*
 * Shows a fixed list of stations in a table whose sort order, selection and rows can be changed on
 * screen. The constructor prepares the stations, the columns and the starting state; body reads
 * the state through its handles and gives the table bindings for the sort and the selection, so
 * changes made there come back into the state. The caption above the table counts the selection
 * from that same state.
 */
#include "DODivadExamples/PelyxTableExample.h"

#include "DODivadData/PelyxTable.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/LocalizedFormat.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxTableExample>);

// The sort refers to a column by its identifier and the selection to a station by its id, so
// “riders” has to match a column below and “s2” a station in the list.
PelyxTableExample::PelyxTableExample()
    // Two stations share a rider count and two names carry accents and an en dash, so the
    // sorts show their stability and the locale's way of comparing text.
    : stations_{{"s1", "Harbour Square", "Blue", 48'200, 1987},
                {"s2", "Élan–Université", "Green", 31'750, 2004},
                {"s3", "North Mills", "Blue", 9'640, 1991},
                {"s4", "Parc des Érables", "Orange", 22'310, 2016},
                {"s5", "Old Foundry", "Green", 9'640, 1979}},
      sort_(PelyxTableSort{"riders", PelyxSortOrder::reverse}),
      selection_{"s2"},
      showsEmpty_(false) {
    using Column = PelyxTableColumn<Station>;
    columns_ = {
        Column::text(fnd::localized("Station"), "name", [](const Station& station) { return station.name; }),
        Column::text(fnd::localized("Line"), "line", [](const Station& station) { return station.line; })
            .badged([](const Station&) { return std::optional(PelyxBadgeTone::neutral); }),
        Column::sortingBy(
            fnd::localized("Daily riders"), "riders", [](const Station& station) { return station.dailyRiders; },
            [](const Station& station) {
                // Sorting uses the number, and this text is for display alone: as text, 9,640
                // would come after 31,750. The cast is there because long long and std::int64_t
                // are distinct types on some platforms.
                return fnd::NumberFormat::number().format(static_cast<std::int64_t>(station.dailyRiders));
            })
            .aligned(PelyxTableColumnAlignment::trailing),
        // A year reads as four plain digits.
        Column::sortingBy(
            fnd::localized("Opened"), "opened", [](const Station& station) { return station.opened; },
            [](const Station& station) { return fnd::NumberFormat::number().grouping(false).format(station.opened); })
            .aligned(PelyxTableColumnAlignment::trailing),
    };
}

ui::View PelyxTableExample::body(ui::Context& cx) const {
    const auto sort = cx.state("sort", sort_);
    const auto selection = cx.state("selection", selection_);
    // While this flag is set, the table gets an empty vector in place of stations_, the case
    // emptyTitle is for; the stations themselves stay as they are.
    const auto showsEmpty = cx.state("showsEmpty", showsEmpty_);

    return ui::VStack(
               ui::HorizontalAlignment::leading, 12,
               {
                   ui::Toggle(ui::Text(ui::LocalizedStringKey{"Show the empty state"}), showsEmpty.binding()),
                   ui::View(ui::localizedFormat("%lld selected", {static_cast<long long>(selection.get().size())}))
                       .font(ui::Font::callout)
                       .foregroundStyle(ui::ShapeStyle::secondary),
                   PelyxTable<Station>(showsEmpty.get() ? std::vector<Station>{} : stations_, columns_,
                                       {.sort = sort.binding(),
                                        .selection = PelyxTableSelection<std::string>::multiple(selection.binding()),
                                        .emptyTitle = ui::LocalizedStringKey{"No station"}})
                       .frame({.minHeight = 320}),
               })
        .padding();
}
