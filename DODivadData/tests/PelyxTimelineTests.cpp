#include "DODivadData/PelyxTimeline.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DataTestSupport.h"

TEST(PelyxTimelineTests, RowsReadTimeTitleAndDetailAndAccessibilitySizesMoveTheTime) {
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
    EXPECT_TRUE(host->find(ui::byText("MONDAY, JANUARY 1, 2001")).exists() ||
                host->find(ui::byText("Monday, January 1, 2001")).exists());

    auto large = data_test::host(PelyxTimeline(events),
                                 {.textSize = ui::DynamicTypeSize::accessibility2, .windowSize = {480, 360}});
    const ui::Rect time = large->find(ui::byText("3:00\u202FPM")).frame();
    EXPECT_LT(time.maxY(), large->find(ui::byText("Shipped")).frame().origin.y + 1);

    auto empty = data_test::host(PelyxTimeline({}));
    EXPECT_TRUE(empty->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::noEvents))).exists());
}
