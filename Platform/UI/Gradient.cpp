/*
 * Spreads colours evenly from 0 to 1: three colours land at 0, 0.5 and 1, a single one at 0.
 */
#include "Platform/UI/Gradient.h"

namespace ui {

Gradient Gradient::evenlySpaced(const std::vector<Color>& colors) {
    Gradient gradient;
    const std::size_t count = colors.size();
    for (std::size_t i = 0; i < count; ++i)
        gradient.stops.push_back({colors[i], count > 1 ? double(i) / double(count - 1) : 0.0});
    return gradient;
}

}  // namespace ui
