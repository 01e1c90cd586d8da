/*
 * Presents one sample parcel order as a timeline card and as the Swift code for that timeline. The
 * sample events hold offsets in hours, which secondsSince1970 turns into absolute times for both
 * paths, so preview and snippet carry the same dates. timelinePreview builds translated events,
 * while eventLine writes one untranslated event per line for timelineSnippet. Neither path sorts:
 * the chosen order is passed on to the timeline.
 */
#include <array>

#include "DODivadComponents/PelyxBadgeTone.h"
#include "DODivadComponents/PelyxCard.h"
#include "DODivadData/PelyxTimeline.h"
#include "DODivadData/PelyxTimelineLogic.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Data/DataDescriptors.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/Foundation/Date.h"

namespace timeline_descriptor {
namespace {

struct OrderEvent {
    const char* id;
    double hours;        // after the order was placed
    const char* title;   // a studio text key
    const char* detail;  // a studio text key, or null
    const char* symbol;
};

// One parcel order, from the order to the delivery; in UTC the events fall on 1, 2 and 4 June 2026.
constexpr std::array<OrderEvent, 5> sampleOrderEvents{{
    {"ordered", 0, StudioKey("Order placed"), StudioKey("Order A-1042, three items"), "cart.fill"},
    {"paid", 0.5, StudioKey("Payment confirmed"), nullptr, "creditcard.fill"},
    {"packed", 21, StudioKey("Parcel packed"), StudioKey("Warehouse 4, aisle 12"), "shippingbox.fill"},
    {"shipped", 27.5, StudioKey("Handed to the carrier"), nullptr, "truck.box.fill"},
    {"delivered", 76, StudioKey("Delivered"), StudioKey("Left at the front desk"), "checkmark"},
}};

// 1 June 2026, 08:00 UTC, in seconds since 1970.
constexpr double orderPlacedAt = 1780300800;
// Compared through std::string_view wherever it's used, since comparing two const char* values
// would compare addresses and not text.
constexpr const char* deliveredID = "delivered";

// The upper bound equals the number of sample events, so raise it together with the array.
const NumberKey events{"events", StudioKey("Events"), {.lower = 0, .upper = 5, .step = 1, .default_ = 5}};
const ChoiceKey<PelyxTimelineOrder> order{"order",
                                          StudioKey("Order"),
                                          {{PelyxTimelineOrder::ascending, "ascending", StudioKey("Oldest first")},
                                           {PelyxTimelineOrder::descending, "descending", StudioKey("Newest first")}}};
const ToggleKey details{"details", StudioKey("Show details"), true};
const ToggleKey symbols{"symbols", StudioKey("Show symbols"), true};
const TextKey emptyTitle{
    "emptyTitle", StudioKey("Empty state title"), {.default_ = "Nothing has happened yet", .maxLength = 60}};

// Shipped, at 27.5 hours, adds 99000 seconds and gives 1780399800, which is 2 June at 11:30 UTC.
double secondsSince1970(const OrderEvent& event) { return orderPlacedAt + event.hours * 3600; }

std::vector<OrderEvent> shownEvents(const InspectorValues& values) {
    return firstSampleItems(sampleOrderEvents, values[events]);
}

// Unlike a preview with state of its own, this one is rebuilt from the values alone and sets no
// identity. A detail needs both the toggle and a text: paid has none, so it shows none even with
// details on, and the null check keeps the null pointer away from StudioL10n.
ui::View timelinePreview(const InspectorValues& values) {
    std::vector<PelyxTimelineEvent> timelineEvents;
    for (const OrderEvent& event : shownEvents(values))
        timelineEvents.push_back({
            .id = event.id,
            .date = fnd::Date::fromTimeIntervalSince1970(secondsSince1970(event)),
            .title = StudioL10n::text(event.title),
            .detail = values[details] && event.detail ? std::optional<std::string>(StudioL10n::text(event.detail))
                                                      : std::nullopt,
            .systemImage = values[symbols] ? std::optional<std::string>(event.symbol) : std::nullopt,
            .tone = std::string_view(event.id) == deliveredID ? PelyxBadgeTone::success : PelyxBadgeTone::accent,
        });
    PelyxTimeline::Options options{.order = values[order]};
    // An emptied field keeps the timeline's own default title.
    if (!values[emptyTitle].empty()) options.emptyTitle = ui::LocalizedStringKey{values[emptyTitle]};
    return ui::View(PelyxCard{
                        .style = PelyxCardStyle::opaque,
                        .padding = PelyxSpacingStep::md,
                        .content = ui::View(PelyxTimeline(std::move(timelineEvents), std::move(options)))
                                       .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading}),
                    })
        .frame({.maxWidth = 460});
}

// Follows the same toggles as the preview. With the defaults, paid gets an id, the date
// 1780302600, a title and a systemImage, but no detail because its pointer is null.
std::string eventLine(const OrderEvent& event, const InspectorValues& values) {
    std::vector<std::string> arguments{
        "id: " + SwiftLiteral::string(event.id),
        "date: Date(timeIntervalSince1970: " + SwiftLiteral::number(secondsSince1970(event)) + ")",
        "title: " + SwiftLiteral::string(event.title)};
    if (values[details] && event.detail) arguments.push_back("detail: " + SwiftLiteral::string(event.detail));
    if (values[symbols]) arguments.push_back("systemImage: " + SwiftLiteral::string(event.symbol));
    // The other events are accent in the preview and carry no tone here, which relies on accent
    // being the Swift default.
    if (std::string_view(event.id) == deliveredID) arguments.push_back("tone: .success");
    return "    PelyxTimelineEvent(" + SnippetText::joined(arguments, ", ") + "),";
}

std::string timelineSnippet(const InspectorValues& values) {
    std::vector<std::string> lines;
    for (const OrderEvent& event : shownEvents(values)) lines.push_back(eventLine(event, values));
    // Each event line brings its own trailing comma, which Swift allows after the last element, so
    // the lines are joined by line breaks alone.
    std::vector<std::string> arguments{lines.empty() ? "[]" : "[\n" + SnippetText::joined(lines, "\n") + "\n]"};
    // The default order is read from PelyxTimelineOptions and not named here, so a changed default
    // needs no edit in this function. An empty result adds no argument.
    if (auto sorting = SnippetText::caseArgument("order", values[order], PelyxTimelineOptions{}.order))
        arguments.push_back(*sorting);
    if (!values[emptyTitle].empty()) arguments.push_back("emptyTitle: " + SwiftLiteral::string(values[emptyTitle]));
    return "PelyxTimeline(" + SnippetText::joined(arguments, ", ") + ")";
}

// The titles preset turns both toggles off, which reduces the generated events to id, date and
// title, plus the tone on the delivered one.
ComponentDescriptor timelineDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-timeline",
        .fields = {events, order, details, symbols, emptyTitle},
        .variants =
            {
                {.id = "newest", .title = StudioKey("Newest first"), .values = {order(PelyxTimelineOrder::descending)}},
                {.id = "titles", .title = StudioKey("Titles only"), .values = {details(false), symbols(false)}},
                {.id = "empty", .title = StudioKey("Empty"), .values = {events(0)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = timelinePreview,
        .snippet = timelineSnippet,
    });
}

}  // namespace
}  // namespace timeline_descriptor

ComponentDescriptor DataDescriptors::timeline() { return timeline_descriptor::timelineDescriptor(); }
