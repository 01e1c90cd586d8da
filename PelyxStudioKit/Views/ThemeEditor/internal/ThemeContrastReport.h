#pragma once

// What the theme editor's Contrast section lists: every finding of the kit's validator, with
// the contrast of each palette checked as the palette will look. A role left to follow the
// system takes its system colour, resolved in the palette's appearance (light or dark), so
// "#EEEEEE" text over the system's light background is reported; a pair of two system colours
// is the system's own and is not. Roles are named by their titles, palettes as "Light palette"
// and "Dark palette", ratios in the interface language's numbers; the validator's other
// messages are looked up in the studio's tables (kept as they are where there is no text).

#include <vector>

#include "DODivadThemes/PelyxTheme.h"
#include "DODivadThemes/PelyxThemeIssue.h"
#include "Platform/UI/Environment.h"

namespace ThemeContrastReport {

// `environment`: where the system colours are resolved (its scheme is replaced by each
// palette's appearance).
std::vector<PelyxThemeIssue> issues(const PelyxTheme& theme, const ui::EnvironmentValues& environment);

}  // namespace ThemeContrastReport
