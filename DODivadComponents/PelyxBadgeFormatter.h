#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Foundation/Locale.h"

// The count rules of badges: what a count badge shows and what it says.
//
// A maximum below 1 counts as 1. Counts above the maximum show the maximum followed by "+";
// negative counts show as 0. Numbers use the locale's digits and grouping.
namespace PelyxBadgeFormatter {

// The badge text for `count`, or none when the badge is hidden (a count below 1 without
// `showsZero`).
std::optional<std::string> text(std::int64_t count, std::int64_t maximum, bool showsZero, const fnd::Locale& locale);

// The spoken label: the kit's "more than" text with the maximum when the count exceeds it,
// else its count text with the count (at least 0).
std::string accessibilityLabel(std::int64_t count, std::int64_t maximum);

}  // namespace PelyxBadgeFormatter
