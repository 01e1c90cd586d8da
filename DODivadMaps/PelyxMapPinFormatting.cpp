/*
 * Derives the drawn and spoken texts of a pin, shortening only the drawn ones.
 */
#include "DODivadMaps/PelyxMapPinFormatting.h"

#include <algorithm>

#include "DODivadCore/PelyxL10n.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/Foundation/Unicode.h"

std::string PelyxMapPinFormatting::markerText(const std::string& text) {
    const std::vector<std::string> characters = fnd::graphemes(fnd::trimmingWhitespaceAndNewlines(text));
    std::string shown;
    // Cutting by grapheme instead of by byte keeps a multi-byte character whole. A blank text
    // yields an empty string.
    for (std::size_t index = 0; index < characters.size() && index < std::size_t(textLimit); ++index)
        shown += characters[index];
    return shown;
}

std::string PelyxMapPinFormatting::clusterText(int count, int cap, const fnd::Locale& locale) {
    const auto decimal = fnd::NumberFormat::number().locale(locale);
    const int limit = std::max(cap, 1);
    // The comparison is strict: with cap 99, a count of 99 shows 99 and 100 shows 99+. A cap of 0
    // was raised to 1, so a count of 5 shows 1+.
    if (count > limit) return decimal.format(std::int64_t(limit)) + "+";
    return decimal.format(std::int64_t(std::max(count, 0)));
}

std::string PelyxMapPinFormatting::accessibilityLabel(const PelyxMapPinContent& content,
                                                      const std::optional<std::string>& title) {
    // A missing title and a blank one both become empty, so one test covers them below.
    const std::string trimmed = title ? fnd::trimmingWhitespaceAndNewlines(*title) : std::string();
    if (content.asSymbol()) return trimmed;
    if (const auto* text = content.asText()) return trimmed.empty() ? text->text : trimmed;
    // Symbol and text have returned by now, so the content is a cluster and the pointer is not
    // null.
    const int count = std::max(content.asCluster()->count, 0);
    const std::string places = PelyxL10n::format(PelyxL10n::Key::clusterCount, {static_cast<long long>(count)});
    return trimmed.empty() ? places : trimmed + ", " + places;
}
