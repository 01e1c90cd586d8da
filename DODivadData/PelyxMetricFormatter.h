#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DODivadComponents/PelyxBadgeTone.h"
#include "DODivadData/PelyxMetric.h"
#include "DODivadData/PelyxTrend.h"
#include "DODivadTokens/PelyxColorToken.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/UI/Geometry.h"

// The texts, colours and sparkline points of a metric, as pure functions.
namespace PelyxMetricFormatter {

// Shown for a value that is not a finite number: an em dash.
inline constexpr const char* placeholder = "\u2014";
// A relative change at or below this magnitude (0.05 %) counts as flat.
inline constexpr double trendTolerance = 0.0005;

// The value in the locale with lower ... upper fraction digits (a negative lower counts as
// 0, an upper below the lower as the lower); the placeholder when it is not finite.
std::string value(double value, PelyxFractionDigits fractionDigits, const fnd::Locale& locale);
// The change's magnitude as a percentage with 0 to 1 fraction digits ("8.2%"); the sign is
// told by the trend, never here. None when the change is not finite.
std::optional<std::string> change(double change, const fnd::Locale& locale);
PelyxTrend trend(double change);
// neutral, success or critical: a rise is good or bad as the tone says; flat and the neutral
// tone are always neutral.
PelyxBadgeTone badgeTone(PelyxTrend trend, PelyxMetricTone tone);
// textSecondary, success or destructive, on the same rule.
PelyxColorToken colorRole(PelyxTrend trend, PelyxMetricTone tone);
// The finite history values in the unit square, x from 0 to 1 in order, y from the lowest
// (0) to the highest (1), all 0.5 when equal; empty with fewer than two values.
std::vector<ui::Point> sparklinePoints(const std::vector<double>& values);
// "<trend word> 8.2%, vs last week" (the percentage only when not flat, the period only
// when given); none when the change is not finite.
std::optional<std::string> accessibilityDescription(double change, const std::optional<std::string>& period,
                                                    const fnd::Locale& locale,
                                                    const std::optional<std::string>& language = std::nullopt);

}  // namespace PelyxMetricFormatter
