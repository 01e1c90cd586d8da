#pragma once

#include <optional>
#include <string>

#include "DODivadNavigation/PelyxTabBadge.h"
#include "Platform/Foundation/Locale.h"

// The text a tab's badge shows: a count above 0 as an integer in the locale (with its digit
// grouping, no upper cap), a label trimmed of white space and newlines; none for no badge, a
// count of 0 or less, or a label that trims to nothing.
namespace PelyxTabBadgeFormatter {

std::optional<std::string> text(const std::optional<PelyxTabBadge>& badge, const fnd::Locale& locale);

}  // namespace PelyxTabBadgeFormatter
