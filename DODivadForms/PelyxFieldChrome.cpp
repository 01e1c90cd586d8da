/*
 * Derives a field's outline and least height from the resolved theme, and builds the label it
 * speaks from the kit's localized texts.
 */
#include "DODivadForms/PelyxFieldChrome.h"

#include "DODivadCore/PelyxL10n.h"
#include "DODivadThemes/ResolvedPelyxTheme.h"

namespace PelyxFieldChrome {

ui::RoundedRectangle shape(const ResolvedPelyxTheme& theme) {
    const PelyxRadii& radii = theme.theme().radii;
    return ui::RoundedRectangle((radii.small + radii.medium) * 0.5, ui::RoundedCornerStyle::continuous);
}

double minimumHeight(const ResolvedPelyxTheme& theme) { return theme.platform() == PelyxPlatform::macOS ? 30 : 44; }

}  // namespace PelyxFieldChrome

std::string pelyxFieldAccessibilityLabel(const std::optional<std::string>& label, bool isRequired) {
    // An optional field without a label gives empty text, while a required one without a label
    // still goes through the pattern, with an empty first argument.
    if (!isRequired) return label.value_or("");
    return PelyxL10n::format(PelyxL10n::Key::requiredFieldLabel,
                             {label.value_or(""), PelyxL10n::string(PelyxL10n::Key::required)});
}
