#pragma once

// ui::GeoCoordinate: a place on the Earth in degrees (WGS 84): latitude −90…90 (north
// positive), longitude −180…180 (east positive).

#include <cmath>

namespace ui {

struct GeoCoordinate {
    double latitude = 0;
    double longitude = 0;

    // Whether both values are finite and in their ranges.
    bool isValid() const {
        return std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 90 &&
               std::abs(longitude) <= 180;
    }
    friend bool operator==(const GeoCoordinate&, const GeoCoordinate&) = default;
};

}  // namespace ui
