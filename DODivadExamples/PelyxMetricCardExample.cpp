/*
 * Fills a grid with metric cards and puts two small buttons below it that steer the first card.
 * That card reads its load state from the screen's state, and the buttons and its retry handler
 * replace that state whole. The other cards are given fixed states, so they look the same on every
 * pass. The loaded figures come from function-local constants, each built on first use.
 */
#include "DODivadExamples/PelyxMetricCardExample.h"

#include <vector>

#include "DODivadComponents/PelyxButton.h"
#include "DODivadData/PelyxMetricCard.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/UI/LazyGrid.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxMetricCardExample>);

namespace {

using MetricState = PelyxLoadState<PelyxMetric>;

const PelyxMetric& firstResponseTime() {
    // A lower response time is better, so the tone marks a negative change as good; the revenue
    // and bookings use the opposite tone.
    static const PelyxMetric metric{.value = 182,
                                    .unit = "ms",
                                    .change = -0.062,
                                    .period = "vs last week",
                                    .tone = PelyxMetricTone::negativeIsGood};
    return metric;
}

const PelyxMetric& secondResponseTime() {
    // The figure a retry brings in. It differs from the first, 175 against 182, so a retry after a
    // failure visibly changes the card.
    static const PelyxMetric metric{.value = 175,
                                    .unit = "ms",
                                    .change = -0.098,
                                    .period = "vs last week",
                                    .tone = PelyxMetricTone::negativeIsGood};
    return metric;
}

const PelyxMetric& monthlyRevenue() {
    // The only metric here whose value has a fractional part, and the only one that sets its
    // fraction digits.
    static const PelyxMetric metric{.value = 48'250.5,
                                    .unit = "$",
                                    .change = 0.042,
                                    .period = "vs last month",
                                    .fractionDigits = {2, 2},
                                    .tone = PelyxMetricTone::positiveIsGood};
    return metric;
}

const PelyxMetric& bookings() {
    // A plain count, so it has no unit. The sparkline is a separate series that isn't derived from
    // the value; its last number is 46 while the value is 1,284.
    static const PelyxMetric metric{.value = 1'284,
                                    .change = 0.082,
                                    .period = "vs last week",
                                    .tone = PelyxMetricTone::positiveIsGood,
                                    .sparkline = {31, 34, 33, 38, 41, 40, 46}};
    return metric;
}

// A change of exactly zero, so the card shows a flat trend rather than no change.
const PelyxMetric& openTickets() {
    static const PelyxMetric metric{.value = 37, .change = 0.0, .period = "since yesterday"};
    return metric;
}

// Takes the action by value and moves it into the button, so the caller's closure needn't outlive
// the call. The title is used as a localization key.
ui::View smallButton(const char* title, std::function<void()> action) {
    return PelyxButton(ui::LocalizedStringKey{title}, std::move(action), {.size = PelyxControlSize::small});
}

}  // namespace

// The card begins with a loaded figure, so the first pass shows a number without a load step.
PelyxMetricCardExample::PelyxMetricCardExample() : latency_(MetricState::loaded(firstResponseTime())) {}

ui::View PelyxMetricCardExample::body(ui::Context& cx) const {
    const auto latency = cx.state("latency", latency_);
    // Shortens the card list below. The state and options arrive by value and are moved into the
    // card, and a card without options gets the defaults.
    const auto card = [](const char* title, MetricState state, PelyxMetricCard::Options options = {}) {
        return ui::View(PelyxMetricCard(ui::LocalizedStringKey{title}, std::move(state), std::move(options)));
    };

    // Columns are at least 220 wide with 12 between them, and their number follows the room
    // available: 700 gives three, since 3 × 220 + 2 × 12 is 684 and a fourth would need 916.
    const ui::View cards =
        ui::LazyVGrid({ui::GridItem::adaptive(220, ui::infinity, 12)}, ui::HorizontalAlignment::center, 12,
                      {
                          card("Response time", latency.get(),
                               {.onRetry = [latency] { latency.set(MetricState::loaded(secondResponseTime())); }}),
                          card("Monthly revenue", MetricState::loaded(monthlyRevenue())),
                          card("Bookings", MetricState::loaded(bookings()), {.systemImage = "calendar"}),
                          card("Open tickets", MetricState::loaded(openTickets())),
                          card("Active sessions", MetricState::loading()),
                          card("Conversion", MetricState::empty()),
                          card("Forecast", MetricState::idle()),
                          card("Churn", MetricState::failed("The report could not be loaded."), {.onRetry = [] {}}),
                      })
            .padding();
    // Both buttons write the state the first card reads. A failure followed by the card's retry
    // goes from failed straight to loaded at 175 ms. Reload sets the loading state and starts no
    // work, so the card stays loading until another action sets the state.
    const ui::View controls =
        ui::HStack({smallButton("Simulate a failure",
                                [latency] { latency.set(MetricState::failed("The probe did not answer.")); }),
                    smallButton("Reload", [latency] { latency.set(MetricState::loading()); })})
            .padding(ui::EdgeSet::bottom);

    // The controls sit inside the scroll view with the cards, so they scroll along with the grid
    // instead of staying fixed at the bottom.
    return ui::ScrollView(ui::VStack({cards, controls}));
}
