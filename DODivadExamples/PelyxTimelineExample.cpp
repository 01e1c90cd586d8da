/*
 * Shows the events of one order on a timeline, with a picker for the direction and a toggle that
 * swaps the events for none. Picker and toggle write to the component's state through bindings;
 * the timeline gets plain values read from that state, so it follows the choices without changing
 * them. The events are constant and are built once, on first use.
 */
#include "DODivadExamples/PelyxTimelineExample.h"

#include <vector>

#include "DODivadData/PelyxTimeline.h"
#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/LocalizedPickerOption.h"
#include "Platform/Foundation/Date.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxTimelineExample>);

namespace {

// One order from its placing on 1 June 2026, 08:00 UTC, to its delivery three days later.
// The texts try the timeline's wrapping, an emoji and right-to-left script beside Latin.
const std::vector<PelyxTimelineEvent>& orderEvents() {
    static const std::vector<PelyxTimelineEvent> events = [] {
        constexpr double placed = 1'780'300'800;
        // Offsets are seconds after the placing: 720 is 12 minutes, so 08:12; 75'600 is 21 hours,
        // so 05:00 on 2 June; 273'600 is 76 hours, so noon on 4 June. The dates do not depend on
        // the clock.
        const auto at = [](double offset) { return fnd::Date::fromTimeIntervalSince1970(placed + offset); };
        // Listed oldest first and handed over in this order whichever direction is picked; the
        // direction goes to the timeline as an option. Fields left out, such as the detail of
        // “paid”, take the defaults of PelyxTimelineEvent.
        return std::vector<PelyxTimelineEvent>{
            {.id = "ordered",
             .date = at(0),
             .title = "Order placed",
             .detail = "Order A-1042, three items",
             .systemImage = "cart"},
            {.id = "paid", .date = at(720), .title = "Payment confirmed"},
            {.id = "packed",
             .date = at(75'600),
             .title = "Parcel packed",
             .detail = "Warehouse 4, aisle 12 \u2014 a long note that wraps over several lines on a narrow screen "
                       "without being cut off."},
            {.id = "shipped", .date = at(99'000), .title = "Handed to the carrier", .systemImage = "shippingbox"},
            {.id = "transit",
             .date = at(187'200),
             .title = "In transit \U0001F69A",
             .detail = "\u0645\u0631\u0643\u0632 \u0627\u0644\u0641\u0631\u0632 \u00B7 Centre de tri"},
            {.id = "delivered",
             .date = at(273'600),
             .title = "Delivered",
             .systemImage = "checkmark",
             .tone = PelyxBadgeTone::success},
        };
    }();
    return events;
}

}  // namespace

PelyxTimelineExample::PelyxTimelineExample() : order_(PelyxTimelineOrder::descending), showsEmpty_(false) {}

ui::View PelyxTimelineExample::body(ui::Context& cx) const {
    const auto order = cx.state("order", order_);
    // While this flag is set, the timeline gets an empty vector, the case emptyTitle is for;
    // otherwise it gets a copy of the events, and the shared list stays untouched.
    const auto showsEmpty = cx.state("showsEmpty", showsEmpty_);

    return ui::ScrollView(
        ui::VStack(
            ui::HorizontalAlignment::leading, 16,
            {
                ui::Picker(ui::Text(ui::LocalizedStringKey{"Order"}), order.binding(),
                           {localizedPickerOption(PelyxTimelineOrder::descending, "Newest first"),
                            localizedPickerOption(PelyxTimelineOrder::ascending, "Oldest first")})
                    .pickerStyle(ui::PickerStyle::segmented),
                ui::Toggle(ui::Text(ui::LocalizedStringKey{"Show the empty state"}), showsEmpty.binding()),
                PelyxTimeline(showsEmpty.get() ? std::vector<PelyxTimelineEvent>{} : orderEvents(),
                              {.order = order.get(), .emptyTitle = ui::LocalizedStringKey{"Nothing has happened yet"}}),
            })
            .padding());
}
