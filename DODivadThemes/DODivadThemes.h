#pragma once

// DODivadThemes: the kit's themes. It owns the theme value and its JSON form (PelyxTheme,
// PelyxThemeID, PelyxAppearance), the eight built-in and five example themes, the theme file
// reader and writer (PelyxThemeCodec, PelyxThemeError), the validator (PelyxThemeValidator,
// PelyxThemeIssue), the Swift source exporter (PelyxThemeSwiftExporter), and the theme
// environment every component reads: the environment entry and the modifiers that place or
// edit a theme (PelyxThemeKey, pelyxTheme, pelyxThemeOverride), and the theme resolved for a
// view's position (PelyxThemed, ResolvedPelyxTheme, PelyxSystemColors, PelyxThemeResolver).
//
// The theme model depends on DODivadTokens, DODivadCore and fnd; the environment and the
// resolution add ui. No Qt.

#include "DODivadThemes/PelyxAppearance.h"
#include "DODivadThemes/PelyxFontTokens.h"
#include "DODivadThemes/PelyxSystemColors.h"
#include "DODivadThemes/PelyxTheme.h"
#include "DODivadThemes/PelyxThemeCodec.h"
#include "DODivadThemes/PelyxThemeError.h"
#include "DODivadThemes/PelyxThemeID.h"
#include "DODivadThemes/PelyxThemeIssue.h"
#include "DODivadThemes/PelyxThemeKey.h"
#include "DODivadThemes/PelyxThemeModifier.h"
#include "DODivadThemes/PelyxThemeResolver.h"
#include "DODivadThemes/PelyxThemeSwiftExporter.h"
#include "DODivadThemes/PelyxThemeValidator.h"
#include "DODivadThemes/PelyxThemed.h"
#include "DODivadThemes/ResolvedPelyxTheme.h"
