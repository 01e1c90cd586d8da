/*
 * Turns doubles into short strings; the percentage form rounds to a whole number first, then
 * reuses the plain one, so 0.426 reads "43%".
 */
#include "Platform/UI/Controls/internal/ValueText.h"

#include <cmath>
#include <cstdio>

namespace ui::controls {

std::string spokenNumber(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "∞" : "-∞");
    if (value == 0) return "0";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

std::string spokenPercent(double fraction) {
    if (!std::isfinite(fraction)) fraction = 0;
    return spokenNumber(std::round(fraction * 100)) + "%";
}

}  // namespace ui::controls
