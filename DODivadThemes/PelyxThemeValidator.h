#pragma once

#include "DODivadThemes/PelyxTheme.h"
#include "DODivadThemes/PelyxThemeIssue.h"

#include <vector>

/// Checks a theme and reports every problem. Pure functions, safe from any thread.
///
/// Rules, in the order their issues are listed (each of the first nine gives at most one
/// issue): schema version 1; a valid identifier; a name that is not blank and at most 80
/// characters; a summary of at most 500 characters; spacing values from 0 to 128 points and,
/// when they are, ascending (a warning); radii from 0 to 64 points; durations from 0 to 2
/// seconds; then the contrast warnings of the light palette, then of the dark one (WCAG
/// ratios of text on background and surface, and of status colours on background).
namespace PelyxThemeValidator {

/// Contrast ratio text needs against its background (WCAG AA for body text).
inline constexpr double minimumTextContrast = 4.5;
/// Contrast ratio status colours need against the background (WCAG AA for graphics).
inline constexpr double minimumStatusContrast = 3;

std::vector<PelyxThemeIssue> validate(const PelyxTheme& theme);
/// True when no issue is an error; warnings do not count.
bool isValid(const PelyxTheme& theme);

}  // namespace PelyxThemeValidator
