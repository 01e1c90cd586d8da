#pragma once

// The text of a plotted value where a chart shows one without a format of its own (a
// category's name, a number in the locale with at most two fraction digits, an instant as an
// abbreviated date).

#include <optional>
#include <string>

#include "Platform/Foundation/Locale.h"
#include "Platform/UI/Charts/ChartMark.h"

namespace ui {

std::string plotValueText(const PlotValue& value, const fnd::Locale& locale,
                          const std::optional<std::string>& timeZone);

}  // namespace ui
