#pragma once

// Numbers as controls speak them: up to six significant digits, no exponent for everyday
// magnitudes, "-0" written as "0", independent of the locale (labels that the user reads are
// the caller's business).

#include <string>

namespace ui::controls {

std::string spokenNumber(double value);
// The fraction 0...1 as a whole percentage, "42%".
std::string spokenPercent(double fraction);

}  // namespace ui::controls
