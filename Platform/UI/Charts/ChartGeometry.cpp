/*
 * Converts between data coordinates and positions in a plot. The constructor fixes the x domain,
 * the value span and the band width, and the other methods only read them. A category's coordinate
 * is its index, a date's is its seconds since the reference date. The model is kept by pointer, so
 * it must outlive the geometry.
 */
#include "Platform/UI/Charts/ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The share of a band that bars take when their mark sets no ratio: 30 points of a band 50 wide.
constexpr double defaultBarRatio = 0.6;

// The padding of a lone x value, so it sits in the middle of the plot.
double lonePadding(ChartAxisKind kind, double value) {
    // Date coordinates are seconds, so a lone date gets twelve hours on each side. A lone number
    // gets a tenth of its size, 50 giving 45 to 55; zero has no size to scale and gets 1.
    if (kind == ChartAxisKind::date) return 43200;
    return value == 0 ? 1 : std::abs(value) * 0.1;
}

}  // namespace

ChartGeometry::ChartGeometry(const ChartModel& model, Size plotSize)
    : model_(&model), size_{std::max(0.0, plotSize.width), std::max(0.0, plotSize.height)} {
    yLow_ = model.yTicks().lower;
    yHigh_ = model.yTicks().upper;
    if (model.xKind() == ChartAxisKind::category) {
        // Each category sits in the middle of its band: four in a width of 200 give the domain
        // -0.5 to 3.5 and bands of 50, with index 1 at 75. Counting at least one keeps the
        // divisions valid for an empty chart.
        const double count = std::max<double>(1, double(model.categories().size()));
        xLow_ = -0.5;
        xHigh_ = count - 0.5;
        band_ = size_.width / count;
        return;
    }
    xLow_ = model.xMinimum();
    xHigh_ = model.xMaximum();
    // Equal ends would leave xPosition dividing by zero.
    if (xLow_ == xHigh_) {
        const double pad = lonePadding(model.xKind(), xLow_);
        xLow_ -= pad, xHigh_ += pad;
    }
    double step = model.xStep() > 0 ? model.xStep() : (xHigh_ - xLow_) / 10;
    if (model.hasBars()) {
        // Bars at the ends keep their whole width inside the plot.
        xLow_ = std::min(xLow_, model.xMinimum() - step / 2);
        // The band is worked out after this widening, as it depends on the final domain. Bars from
        // 0 to 10 with a step of 2 get the domain -1 to 11, and in a width of 240 a band of 40.
        xHigh_ = std::max(xHigh_, model.xMaximum() + step / 2);
    }
    band_ = step / (xHigh_ - xLow_) * size_.width;
}

double ChartGeometry::xPosition(double coordinate) const {
    return (coordinate - xLow_) / (xHigh_ - xLow_) * size_.width;
}

double ChartGeometry::yPosition(double value) const {
    if (yHigh_ == yLow_) return size_.height / 2;
    // Positions grow downwards, so the share is inverted: in a span of 0 to 100 and a height of
    // 200, the value 25 lands at 150.
    return (1 - (value - yLow_) / (yHigh_ - yLow_)) * size_.height;
}

double ChartGeometry::xCoordinate(double position) const {
    if (size_.width <= 0) return xLow_;
    const double coordinate = xLow_ + position / size_.width * (xHigh_ - xLow_);
    // A drag can run past the plot's edges; its coordinate stops at the domain's ends.
    return std::clamp(coordinate, xLow_, xHigh_);
}

// The groups at one x split a single slot centred on it. With a band of 100, a ratio of 0.6 and
// three groups, the slot is 60, each bar is 20 wide and group 2 starts 10 right of the centre.
Rect ChartGeometry::barRect(const ResolvedMark& mark) const {
    const ChartMark& source = model_->style(mark);
    const double ratio = source.widthRatio.value_or(defaultBarRatio);
    const double slot = std::max(1.0, band_ * std::clamp(ratio, 0.0, 1.0));
    const double width = slot / std::max<double>(1, mark.groupCount);
    const double left = xPosition(mark.x) - slot / 2 + width * mark.group;
    // Ordering the two ends first keeps the height from going negative for bars below zero.
    const double top = yPosition(std::max(mark.y0, mark.y1));
    const double bottom = yPosition(std::min(mark.y0, mark.y1));
    return {left, top, width, bottom - top};
}

double ChartGeometry::selectionCoordinate(double position) const {
    const double coordinate = xCoordinate(position);
    if (model_->xKind() != ChartAxisKind::category) return coordinate;
    const double last = std::max(0.0, double(model_->categories().size()) - 1);
    // Rounds to the closest index. At the right edge of four categories the coordinate 3.5 rounds
    // to 4, which the clamp brings back to 3.
    return std::clamp(std::floor(coordinate + 0.5), 0.0, last);
}

std::optional<double> ChartGeometry::nearestStop(double position) const {
    const auto& stops = model_->xStops();
    if (stops.empty()) return std::nullopt;
    const double coordinate = xCoordinate(position);
    // The binary search relies on the stops being in ascending order.
    auto it = std::lower_bound(stops.begin(), stops.end(), coordinate);
    if (it == stops.end()) return stops.back();
    if (it == stops.begin()) return *it;
    const double after = *it, before = *std::prev(it);
    return coordinate - before <= after - coordinate ? before : after;
}

ChartAxisTicks ChartGeometry::yTicks() const {
    ChartAxisTicks ticks;
    ticks.values = model_->yTicks().values;
    for (double value : ticks.values) ticks.labels.push_back(model_->yLabel(value));
    return ticks;
}

ChartAxisTicks ChartGeometry::xTicks(double labelWidth) const {
    const double room = std::max(1.0, labelWidth + 12);
    // A width of 320 and labels 48 wide leave room for five ticks of 60 each. A desired count
    // overrides this for numbers and dates, while categories go by the fit alone.
    const int fit = std::max(2, int(size_.width / room));
    const int desired = model_->options().xAxis.desiredCount.value_or(std::min(fit, 8));
    ChartAxisTicks ticks;
    switch (model_->xKind()) {
        case ChartAxisKind::category: {
            const std::size_t count = model_->categories().size();
            // Rounding up keeps the labels within the fit: 12 categories with room for 5 give a
            // stride of 3, so indexes 0, 3, 6 and 9 are labelled.
            const std::size_t stride =
                std::max<std::size_t>(1, std::size_t(std::ceil(double(count) / std::max(1, fit))));
            for (std::size_t i = 0; i < count; i += stride) {
                ticks.values.push_back(double(i));
                ticks.labels.push_back(model_->categories()[i]);
            }
            break;
        }
        case ChartAxisKind::numeric: {
            const NumericTicks numbers = NumericTicks::make(model_->xMinimum(), model_->xMaximum(), desired);
            for (double value : numbers.values) {
                // Rounded ticks may fall outside the domain and are dropped; the small tolerance
                // keeps one on the edge despite rounding error.
                if (value < xLow_ - 1e-9 || value > xHigh_ + 1e-9) continue;
                ticks.values.push_back(value);
                ticks.labels.push_back(numbers.label(value, model_->locale()));
            }
            break;
        }
        case ChartAxisKind::date: {
            // Dates use the padded domain, so even a lone date has a span to divide into ticks.
            const DateTicks dates =
                DateTicks::make(fnd::Date::fromTimeIntervalSinceReferenceDate(xLow_),
                                fnd::Date::fromTimeIntervalSinceReferenceDate(xHigh_), desired, model_->calendar());
            for (std::size_t i = 0; i < dates.values.size(); ++i) {
                ticks.values.push_back(dates.values[i].timeIntervalSinceReferenceDate());
                ticks.labels.push_back(dates.label(i, model_->locale(), model_->calendar()));
            }
            break;
        }
    }
    return ticks;
}

}  // namespace ui
