/*
 * Checks the timeline's rules without a view: the spoken label, sorting, grouping into days, and
 * date texts. Times are seconds from the reference date, midnight UTC on January 1, 2001.
 * Calendars and locales are passed in, so the expected days and texts don't depend on the machine.
 */
#include "DODivadData/PelyxTimelineLogic.h"

#include <gtest/gtest.h>

#include "DataTestSupport.h"

namespace {

PelyxTimelineEvent event(std::string id, double seconds) {
    return {.id = std::move(id), .date = fnd::Date::fromTimeIntervalSinceReferenceDate(seconds), .title = "t"};
}

}  // namespace

TEST(PelyxTimelineLogicTests, RowsSpeakTheirPartsWithoutEmptyOnes) {
    struct Case {
        const char* time;
        const char* title;
        std::optional<std::string> detail;
        const char* spoken;
    };
    // An empty detail and an absent one read the same, and a missing part leaves no stray comma,
    // even when the title between two others is empty.
    for (const Case& c :
         {Case{"3:04 PM", "Shipped", "At the door", "3:04 PM, Shipped, At the door"},
          Case{"3:04 PM", "Shipped", std::nullopt, "3:04 PM, Shipped"},
          Case{"3:04 PM", "Shipped", "", "3:04 PM, Shipped"}, Case{"3:04 PM", "", std::nullopt, "3:04 PM"},
          Case{"3:04 PM", "", "At the door", "3:04 PM, At the door"}, Case{"", "", "At the door", "At the door"},
          Case{"", "", std::nullopt, ""}})
        EXPECT_EQ(PelyxTimelineLogic::spokenLabel(c.time, c.title, c.detail), c.spoken)
            << c.time << "|" << c.title << "|" << c.detail.value_or("(none)");
}

TEST(PelyxTimelineLogicTests, SortingKeepsTiesAndGroupingFollowsTheTimeZone) {
    // The ids are deliberately unsorted: breaking ties by id would give "ABC", and reversing the
    // list for descending order would give "CAB".
    const std::vector<PelyxTimelineEvent> same{event("B", 0), event("A", 0), event("C", 0)};
    for (PelyxTimelineOrder order : allCases<PelyxTimelineOrder>) {
        const auto sorted = PelyxTimelineLogic::sorted(same, order);
        EXPECT_EQ(sorted[0].id + sorted[1].id + sorted[2].id, "BAC");
    }
    // 23:30 and 00:30 UTC: two days in UTC, one in New York (18:30 and 19:30).
    const std::vector<PelyxTimelineEvent> night{event("late", 86400 - 1800), event("early", 86400 + 1800)};
    EXPECT_EQ(PelyxTimelineLogic::days(night, PelyxTimelineOrder::ascending, fnd::Calendar("gregorian", "UTC")).size(),
              2u);
    EXPECT_EQ(
        PelyxTimelineLogic::days(night, PelyxTimelineOrder::ascending, fnd::Calendar("gregorian", "America/New_York"))
            .size(),
        1u);
    const auto descending =
        PelyxTimelineLogic::days(night, PelyxTimelineOrder::descending, fnd::Calendar("gregorian", "UTC"));
    // The event called "early" is the later one, at 00:30 on January 2, so descending order puts
    // it first.
    EXPECT_EQ(descending.front().events.front().id, "early");
    EXPECT_TRUE(PelyxTimelineLogic::days({}, PelyxTimelineOrder::ascending, fnd::Calendar()).empty());
    const fnd::Calendar utc("gregorian", "UTC");
    EXPECT_EQ(PelyxTimelineLogic::dayTitle(fnd::Date(), utc, data_test::english), "Monday, January 1, 2001");
    // 15 * 3600 + 240 seconds is 15:04, shown with a narrow no-break space before PM.
    EXPECT_EQ(PelyxTimelineLogic::timeText(fnd::Date::fromTimeIntervalSinceReferenceDate(15 * 3600 + 240), utc,
                                           data_test::english),
              "3:04\u202FPM");
}
