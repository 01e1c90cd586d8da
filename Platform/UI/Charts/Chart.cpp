#include "Platform/UI/Charts/Chart.h"

#include "Platform/UI/Charts/ChartModel.h"
#include "Platform/UI/Charts/internal/ChartFrame.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/GeometryReader.h"

namespace ui {

namespace {

template <class F>
Chart changed(const Chart& chart, F change) {
    ChartOptions options = chart.options();
    change(options);
    return chart.chartOptions(std::move(options));
}

}  // namespace

Chart::Chart(std::vector<ChartMark> marks) : marks_(std::make_shared<const std::vector<ChartMark>>(std::move(marks))) {}

Chart Chart::chartOptions(ChartOptions options) const {
    Chart copy = *this;
    copy.options_ = std::move(options);
    return copy;
}

Chart Chart::chartForegroundStyleScale(std::vector<std::string> domain, std::vector<Color> range) const {
    return changed(*this, [&](ChartOptions& o) { o.foregroundScale = ChartForegroundScale{std::move(domain), std::move(range)}; });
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
    const fnd::Calendar calendar(environment.get<CalendarKey>(), zone.empty() ? std::nullopt : std::optional<std::string>(zone));
    auto model = ChartModel::make(marks_, options_, environment.get<LocaleKey>(), calendar);
    return GeometryReader([model](const GeometryProxy& proxy) { return charts_internal::chartFrame(model, proxy.size); });
}

}  // namespace ui
