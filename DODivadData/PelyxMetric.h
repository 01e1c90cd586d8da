#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DODivadCore/PelyxRawEnum.h"

// Whether a rise of a metric is good (revenue), bad (error rate) or neither.
enum class PelyxMetricTone { neutral, positiveIsGood, negativeIsGood };

template <>
struct PelyxRawEnumTraits<PelyxMetricTone> {
    static constexpr std::array<std::string_view, 3> rawValues{"neutral", "positiveIsGood", "negativeIsGood"};
};

// The fraction digits a value may show, `lower` ... `upper`.
struct PelyxFractionDigits {
    int lower = 0;
    int upper = 2;
    friend bool operator==(const PelyxFractionDigits&, const PelyxFractionDigits&) = default;
};

// One headline number: its unit, its relative change against a period (0.082 is +8.2 %),
// how a change is judged, and a short history for a sparkline.
//
//   PelyxMetric{.value = 48250.5, .unit = "$", .change = 0.082, .period = "vs last week",
//               .tone = PelyxMetricTone::positiveIsGood, .sparkline = {3, 5, 4, 7}}
struct PelyxMetric {
    double value = 0;
    std::optional<std::string> unit;
    std::optional<double> change;
    std::optional<std::string> period;
    PelyxFractionDigits fractionDigits;
    PelyxMetricTone tone = PelyxMetricTone::neutral;
    std::vector<double> sparkline;

    // Equal when every field is; a NaN value or change makes two metrics unequal.
    friend bool operator==(const PelyxMetric&, const PelyxMetric&) = default;
};
