/*
 * Checks the timeline as it is drawn and read aloud, at normal and accessibility text sizes, when
 * empty, and inside a card whose height must follow it. The card test changes a live window
 * through its switch, then compares it with a new window that started in the target state. Any
 * layout, drawing or accessibility difference between the two means the update left something
 * behind.
 */
#include "DODivadData/PelyxTimeline.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadComponents/PelyxCard.h"
#include "DODivadCore/PelyxL10n.h"
#include "DataTestSupport.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

TEST(PelyxTimelineTests, RowsReadTimeTitleAndDetailAndAccessibilitySizesMoveTheTime) {
    // The first event has an empty detail and the second a real one, so the labels below cover
    // both forms.
    const std::vector<PelyxTimelineEvent> events{
        {.id = "a", .date = fnd::Date::fromTimeIntervalSinceReferenceDate(15 * 3600), .title = "Shipped", .detail = ""},
        {.id = "b",
         .date = fnd::Date::fromTimeIntervalSinceReferenceDate(16 * 3600),
         .title = "Delivered",
         .detail = "At the door"}};
    auto host = data_test::host(PelyxTimeline(events));
    EXPECT_TRUE(host->find(ui::byLabel("3:00\u202FPM, Shipped")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("4:00\u202FPM, Delivered, At the door")).exists());
    EXPECT_TRUE(host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::timeline))).exists());
    // Either spelling passes, as the day heading may be held in capitals or as written.
    EXPECT_TRUE(host->find(ui::byText("MONDAY, JANUARY 1, 2001")).exists() ||
                host->find(ui::byText("Monday, January 1, 2001")).exists());

    auto large = data_test::host(PelyxTimeline(events),
                                 {.textSize = ui::DynamicTypeSize::accessibility2, .windowSize = {480, 360}});
    const ui::Rect time = large->find(ui::byText("3:00\u202FPM")).frame();
    // The time must end above the title, where it no longer shares a line with it. One point of
    // slack allows for touching or rounded edges.
    EXPECT_LT(time.maxY(), large->find(ui::byText("Shipped")).frame().origin.y + 1);

    auto empty = data_test::host(PelyxTimeline({}));
    EXPECT_TRUE(empty->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::noEvents))).exists());
}

namespace {

// An order's events in a card, under a switch that shows or hides their details.
struct TrackedOrder : ui::Component<TrackedOrder> {
    // Only seeds the state below; once the switch is used, the state and this field differ.
    bool startsDetailed = false;
    ui::View body(ui::Context& cx) const {
        auto isDetailed = cx.state<bool>("detailed", startsDetailed);
        std::vector<PelyxTimelineEvent> events;
        const char* titles[] = {"Ordered", "Packed", "Shipped", "Delivered"};
        // The events fall 9, 11, 13 and 15 hours after the reference date. Titles double as ids,
        // so each event keeps its identity when its detail comes or goes.
        for (int i = 0; i < 4; ++i)
            events.push_back({.id = titles[i],
                              .date = fnd::Date::fromTimeIntervalSinceReferenceDate((9 + 2 * i) * 3600),
                              .title = titles[i],
                              .detail = isDetailed.get() ? std::string("Noted by the depot at the gate, with the "
                                                                       "parcel's weight and the driver's name")
                                                         : std::string()});
        // The last text marks where the card ends: when the card grows or shrinks, this text
        // moves.
        return ui::VStack(ui::HorizontalAlignment::leading, 12,
                          {ui::Toggle("Details", isDetailed.binding()),
                           PelyxCard{.header = ui::Text("Order 1042"), .content = PelyxTimeline(std::move(events))},
                           ui::Text("Below the card")});
    }
    bool operator==(const TrackedOrder&) const = default;
};

}  // namespace

// Events gaining or losing their details grow or shrink the card around the timeline, as a
// window opened with them shows it: no blank band, no text over the card's edge.
TEST(PelyxTimelineTests, ACardFollowsItsTimelineWhenTheEventsGainOrLoseTheirDetails) {
    // Starting from both states covers shrinking as well as growing.
    for (const bool startsDetailed : {false, true}) {
        auto host = data_test::host(TrackedOrder{.startsDetailed = startsDetailed}, {.windowSize = {480, 720}});
        const double before = host->find(ui::byText("Below the card")).frame().minY();
        host->find(ui::byLabel("Details")).activate();
        // Starts in the state the first window has just reached, with the same window size;
        // another size would make the dumps differ for no good reason.
        auto fresh = data_test::host(TrackedOrder{.startsDetailed = !startsDetailed}, {.windowSize = {480, 720}});
        EXPECT_EQ(host->window().dumpLayout(), fresh->window().dumpLayout()) << startsDetailed;
        EXPECT_EQ(host->displayList().dump(), fresh->displayList().dump()) << startsDetailed;
        EXPECT_EQ(host->dumpAccessibility(), fresh->dumpAccessibility()) << startsDetailed;
        // Guards against an empty success: if details took up no room, both windows would match
        // although nothing had moved.
        EXPECT_NE(host->find(ui::byText("Below the card")).frame().minY(), before) << startsDetailed;
    }
}
