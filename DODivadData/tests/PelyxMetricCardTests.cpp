/*
 * Hosts the metric card once for each load state, loaded, idle, loading and failed, and checks the
 * text, symbols and accessibility labels that it offers, along with the retry action.
 */
#include "DODivadData/PelyxMetricCard.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DataTestSupport.h"

TEST(PelyxMetricCardTests, EachLoadStateShowsAndReadsItsOwnContent) {
    const PelyxMetric metric{.value = 1284,
                             .unit = "$",
                             .change = 0.082,
                             .period = "vs last week",
                             .tone = PelyxMetricTone::positiveIsGood,
                             .sparkline = {1, 2, 3}};
    auto loaded = data_test::host(
        PelyxMetricCard(ui::LocalizedStringKey{"Revenue"}, PelyxLoadState<PelyxMetric>::loaded(metric)));
    EXPECT_TRUE(loaded->find(ui::byText("1,284")).exists());
    EXPECT_TRUE(loaded->find(ui::bySymbol("arrow.up.right")).exists());

    auto idle =
        data_test::host(PelyxMetricCard(ui::LocalizedStringKey{"Revenue"}, PelyxLoadState<PelyxMetric>::idle()));
    // The no-data message must be there as a label but, as the next check shows, not as drawn
    // text.
    EXPECT_TRUE(idle->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::noData))).exists());
    EXPECT_FALSE(idle->find(ui::byText(PelyxL10n::string(PelyxL10n::Key::noData))).exists());

    auto loading =
        data_test::host(PelyxMetricCard(ui::LocalizedStringKey{"Revenue"}, PelyxLoadState<PelyxMetric>::loading()));
    EXPECT_TRUE(loading->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::loading))).exists());

    // The closure refers to this counter, so it is declared before the host and outlives it.
    int retries = 0;
    // An empty failure message must still leave the error title on the card.
    auto failed = data_test::host(PelyxMetricCard(
        ui::LocalizedStringKey{"Revenue"}, PelyxLoadState<PelyxMetric>::failed(""), {.onRetry = [&] { ++retries; }}));
    EXPECT_TRUE(failed->find(ui::byText(PelyxL10n::string(PelyxL10n::Key::errorTitle))).exists());
    failed->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::retry))).tap();
    EXPECT_EQ(retries, 1);
    // A failure without a callback has nothing to run, so no retry control may appear.
    auto noRetry = data_test::host(
        PelyxMetricCard(ui::LocalizedStringKey{"Revenue"}, PelyxLoadState<PelyxMetric>::failed("Down")));
    EXPECT_FALSE(noRetry->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::retry))).exists());
}
