/*
 * Turns a tab's badge into display text, or into none when there is nothing worth showing.
 */
#include "DODivadNavigation/PelyxTabBadgeFormatter.h"

#include "Platform/Foundation/NumberFormat.h"
#include "Platform/Foundation/Unicode.h"

namespace PelyxTabBadgeFormatter {

std::optional<std::string> text(const std::optional<PelyxTabBadge>& badge, const fnd::Locale& locale) {
    if (!badge) return std::nullopt;
    if (const std::string* label = badge->textValue()) {
        std::string trimmed = fnd::trimmingWhitespaceAndNewlines(*label);
        if (trimmed.empty()) return std::nullopt;
        return trimmed;
    }
    // A badge holds either a label or a count, and labels have returned above, so the pointer is
    // not null.
    const std::int64_t count = *badge->countValue();
    if (count <= 0) return std::nullopt;
    return fnd::NumberFormat::number().locale(locale).format(count);
}

}  // namespace PelyxTabBadgeFormatter
