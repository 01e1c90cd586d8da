#pragma once

#include <optional>
#include <vector>

#include "DODivadThemes/PelyxTheme.h"
#include "DODivadThemes/PelyxThemeIssue.h"
#include "Platform/UI/TextContrast.h"

// One contrast finding in a palette: a text role that is translucent (no surface), or a role
// whose contrast ratio against a surface falls below the threshold for its kind.
struct PelyxContrastFinding {
    PelyxThemeIssue::Code code;  // translucentText, lowTextContrast or lowStatusContrast
    PelyxColorToken role;
    std::optional<PelyxColorToken> surface;
    double ratio = 0;      // of the role's colour composited over the surface; 0 without one
    double threshold = 0;  // the ratio the pair needs; 0 without a surface

    friend bool operator==(const PelyxContrastFinding&, const PelyxContrastFinding&) = default;
};

// Checks a theme and reports every problem. Pure functions, safe from any thread.
//
// Rules, in the order their issues are listed (each of the first nine gives at most one
// issue): schema version 1; a valid identifier; a name that is not blank and at most 80
// characters; a summary of at most 500 characters; spacing values from 0 to 128 points and,
// when they are, ascending (a warning); radii from 0 to 64 points; durations from 0 to 2
// seconds; then the contrast warnings of the light palette, then of the dark one (WCAG
// ratios of text on background and surface, and of status colours on background).
namespace PelyxThemeValidator {

// Contrast ratio text needs against its background (WCAG AA for body text).
inline constexpr double minimumTextContrast = ui::minimumTextContrast;
// Contrast ratio status colours need against the background (WCAG AA for graphics).
inline constexpr double minimumStatusContrast = 3;

std::vector<PelyxThemeIssue> validate(const PelyxTheme& theme);
// The contrast findings of one palette, in the order validate() lists them: for textPrimary
// then textSecondary, its translucency and its ratios on background then surface; then the
// ratios of primary, accent, destructive, success, warning and focusRing on background.
// Roles the palette lacks are skipped.
std::vector<PelyxContrastFinding> contrastFindings(const PelyxPalette& palette);
// True when no issue is an error; warnings do not count.
bool isValid(const PelyxTheme& theme);

}  // namespace PelyxThemeValidator
