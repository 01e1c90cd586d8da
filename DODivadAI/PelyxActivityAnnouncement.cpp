/*
 * Turns an optional activity label into the text that is shown and spoken. Both other functions go
 * through resolvedLabel, so a change from no label to a blank one resolves to the same working
 * text and is not announced.
 */
#include "DODivadAI/PelyxActivityAnnouncement.h"

#include "DODivadCore/PelyxL10n.h"
#include "Platform/Foundation/Unicode.h"

std::string PelyxActivityAnnouncement::resolvedLabel(const std::optional<std::string>& label) {
    std::string text = label ? fnd::trimmingWhitespaceAndNewlines(*label) : std::string();
    return text.empty() ? PelyxL10n::string(PelyxL10n::Key::working) : text;
}

bool PelyxActivityAnnouncement::shouldAnnounce(const std::optional<std::string>& from,
                                               const std::optional<std::string>& to) {
    return resolvedLabel(from) != resolvedLabel(to);
}

PelyxAnnouncement PelyxActivityAnnouncement::attributed(const std::optional<std::string>& label) {
    return {resolvedLabel(label), ui::AnnouncementPriority::low};
}
