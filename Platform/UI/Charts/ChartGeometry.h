#pragma once

// ui::ChartGeometry: a resolved chart mapped onto a plot of a given size: where an x value
// and a y value land, how wide a band and a bar are, which x ticks the width has room for,
// and which x a pointer position selects. Positions run from the plot's leading edge (the
// chart mirrors them in right-to-left layouts) and from its top.

#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Charts/ChartModel.h"
#include "Platform/UI/Geometry.h"

namespace ui {

struct ChartAxisTicks {
    std::vector<double> values;  // x coordinates or y values
    std::vector<std::string> labels;
};

class ChartGeometry {
public:
    ChartGeometry(const ChartModel& model, Size plotSize);

    Size size() const { return size_; }
    double xPosition(double coordinate) const;
    double yPosition(double value) const;
    // The x coordinate at a position, within the domain.
    double xCoordinate(double position) const;

    // Categories: the width of one band; numbers and instants: of the closest x step.
    double bandWidth() const { return band_; }
    // The rectangle of a bar (for other marks, the span at their x).
    Rect barRect(const ResolvedMark& mark) const;

    // The x the selection takes at a pointer position: the coordinate under it for numbers
    // and instants, the index of the band under it for categories.
    double selectionCoordinate(double position) const;
    // The x stop (an x some mark sits at) nearest the position; the earlier one on a tie.
    std::optional<double> nearestStop(double position) const;

    // The x axis's ticks, as many as fit labels about `labelWidth` wide, with their labels.
    ChartAxisTicks xTicks(double labelWidth) const;
    // The value axis's ticks with their labels.
    ChartAxisTicks yTicks() const;

private:
    const ChartModel* model_;
    Size size_;
    double xLow_ = 0, xHigh_ = 1;
    double band_ = 0;
    double yLow_ = 0, yHigh_ = 1;
};

}  // namespace ui
