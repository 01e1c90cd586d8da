/*
 * Builds chart values and turns them into views. Each modifier returns a copy that shares the mark
 * runs and differs in its options alone. Evaluating the body resolves runs and options into a
 * model for the environment's locale, calendar and time zone, then hands it to a transition kept
 * in the view's state. The timeline it returns asks that transition what to show at each tick and
 * lays the answer out at the size offered.
 */
#include "Platform/UI/Charts/Chart.h"

#include "Platform/Foundation/MainActor.h"
#include "Platform/UI/Charts/ChartModel.h"
#include "Platform/UI/Charts/internal/ChartFrame.h"
#include "Platform/UI/Charts/internal/ChartTransition.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/TimelineView.h"
#include "Platform/UI/Transaction.h"

namespace ui {

namespace {

// Changes one option on a copy and keeps the rest, so of two calls for the same option the later
// wins. The callers' lambdas move out of their captured arguments, so `change` must run only once.
template <class F>
Chart changed(const Chart& chart, F change) {
    ChartOptions options = chart.options();
    change(options);
    return chart.chartOptions(std::move(options));
}

}  // namespace

Chart::Chart(std::vector<ChartMark> marks) : Chart(ChartMarkRun::ofEach(std::move(marks))) {}

// The runs are const behind the shared pointer, so copies of a chart can share a long series
// without copying its marks.
Chart::Chart(std::vector<ChartMarkRun> runs)
    : runs_(std::make_shared<const std::vector<ChartMarkRun>>(std::move(runs))) {}

// Replaces the whole set of options: anything chained before this call is dropped, anything
// chained after it is kept.
Chart Chart::chartOptions(ChartOptions options) const {
    Chart copy = *this;
    copy.options_ = std::move(options);
    return copy;
}

Chart Chart::chartForegroundStyleScale(std::vector<std::string> domain, std::vector<Color> range) const {
    return changed(*this, [&](ChartOptions& o) {
        o.foregroundScale = ChartForegroundScale{std::move(domain), std::move(range)};
    });
}
Chart Chart::chartXAxis(ChartAxis axis) const {
    return changed(*this, [&](ChartOptions& o) { o.xAxis = std::move(axis); });
}
Chart Chart::chartYAxis(ChartAxis axis) const {
    return changed(*this, [&](ChartOptions& o) { o.yAxis = std::move(axis); });
}
Chart Chart::chartXAxisLabel(ChartAxisTitle title) const {
    return changed(*this, [&](ChartOptions& o) { o.xAxisTitle = std::move(title); });
}
Chart Chart::chartYAxisLabel(ChartAxisTitle title) const {
    return changed(*this, [&](ChartOptions& o) { o.yAxisTitle = std::move(title); });
}
Chart Chart::chartLegend(ChartLegend legend) const {
    return changed(*this, [&](ChartOptions& o) { o.legend = std::move(legend); });
}
// The three overloads assign the same option, so a chart keeps one selection binding, the last
// given.
Chart Chart::chartXSelection(Binding<std::optional<double>> selection) const {
    return changed(*this, [&](ChartOptions& o) { o.xSelection = std::move(selection); });
}
Chart Chart::chartXSelection(Binding<std::optional<fnd::Date>> selection) const {
    return changed(*this, [&](ChartOptions& o) { o.xSelection = std::move(selection); });
}
Chart Chart::chartXSelection(Binding<std::optional<std::string>> selection) const {
    return changed(*this, [&](ChartOptions& o) { o.xSelection = std::move(selection); });
}

View Chart::body(Context& cx) const {
    const EnvironmentValues& environment = cx.environment();
    const std::string& zone = environment.get<TimeZoneKey>();
    // An empty zone name means no zone was set, so it is passed on as absent.
    const fnd::Calendar calendar(environment.get<CalendarKey>(),
                                 zone.empty() ? std::nullopt : std::optional<std::string>(zone));
    auto model = ChartModel::make(runs_, options_, environment.get<LocaleKey>(), calendar);

    // Changes of the data move the marks when they come in an animated transaction, unless
    // the person asked for less motion.
    auto transition = cx.lazyState<std::shared_ptr<charts_internal::ChartTransition>>("transition", [] {
                            return std::make_shared<charts_internal::ChartTransition>();
                        }).get();
    const Transaction& changes = cx.transaction();
    const bool animates = changes.animation && !changes.disablesAnimations && !environment.get<ReduceMotionKey>();
    const fnd::Instant now = fnd::MainActor::shared().now();
    // One instant serves both the update and the running test, so they can't disagree about a
    // transition that starts or ends between two clock readings.
    transition->update(std::move(model), animates ? changes.animation : std::nullopt, now);
    const bool isRunning = transition->isRunning(now);
    if (isRunning) {
        // Evaluated again once it has settled, the chart stops the timeline that drew it.
        auto settled = cx.state<int>("transitionsSettled", 0);
        // Counting up makes each write a new value, where setting a flag to true twice would
        // change nothing.
        fnd::MainActor::shared().postAfter(fnd::seconds(transition->remaining(now)),
                                           [settled] { settled.set(settled.get() + 1); });
    }
    return TimelineView(TimelineSchedule::animation(1.0 / 60, !isRunning), [transition](const TimelineContext&) {
        // The clock is read again at each tick; the `now` of the evaluation would hold the marks
        // still.
        auto shown = transition->presented(fnd::MainActor::shared().now());
        return GeometryReader(
            [shown](const GeometryProxy& proxy) { return charts_internal::chartFrame(shown, proxy.size); });
    });
}

}  // namespace ui
