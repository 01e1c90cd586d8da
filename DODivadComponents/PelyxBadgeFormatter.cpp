/*
 * Turns a count into the text a badge shows and the label it speaks. Both functions clamp the
 * maximum and the count in the same way, so what is seen and what is heard agree; a change to one
 * rule belongs in both.
 */
#include "DODivadComponents/PelyxBadgeFormatter.h"

#include <algorithm>

#include "DODivadCore/PelyxL10n.h"
#include "Platform/Foundation/NumberFormat.h"

namespace {

// With a maximum of 0, a count of 5 therefore shows "1+".
std::int64_t effectiveMaximum(std::int64_t maximum) { return std::max<std::int64_t>(maximum, 1); }

}  // namespace

std::optional<std::string> PelyxBadgeFormatter::text(std::int64_t count, std::int64_t maximum, bool showsZero,
                                                     const fnd::Locale& locale) {
    if (count < 1 && !showsZero) return std::nullopt;
    const auto decimal = fnd::NumberFormat::number().locale(locale);
    const std::int64_t limit = effectiveMaximum(maximum);
    // The comparison is strict: with a maximum of 99, 99 shows as "99" and 100 as "99+".
    if (count > limit) return decimal.format(limit) + "+";
    return decimal.format(std::max<std::int64_t>(count, 0));
}

// Does not report a hidden badge, so PelyxBadge::count calls it only after text has returned a
// value.
std::string PelyxBadgeFormatter::accessibilityLabel(std::int64_t count, std::int64_t maximum) {
    const std::int64_t limit = effectiveMaximum(maximum);
    if (count > limit) return PelyxL10n::format(PelyxL10n::Key::badgeMoreThan, {static_cast<long long>(limit)});
    return PelyxL10n::format(PelyxL10n::Key::badgeCount, {static_cast<long long>(std::max<std::int64_t>(count, 0))});
}
