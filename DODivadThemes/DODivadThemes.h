#pragma once

// DODivadThemes: the kit's themes. It owns the theme value and its JSON form (PelyxTheme,
// PelyxThemeID, PelyxAppearance), the eight built-in and five example themes, the theme file
// reader and writer (PelyxThemeCodec, PelyxThemeError), the validator (PelyxThemeValidator,
// PelyxThemeIssue) and the Swift source exporter (PelyxThemeSwiftExporter).
//
// The model here depends on DODivadTokens, DODivadCore and fnd only: no views, no Qt.

#include "DODivadThemes/PelyxAppearance.h"
#include "DODivadThemes/PelyxTheme.h"
#include "DODivadThemes/PelyxThemeCodec.h"
#include "DODivadThemes/PelyxThemeError.h"
#include "DODivadThemes/PelyxThemeID.h"
#include "DODivadThemes/PelyxThemeIssue.h"
#include "DODivadThemes/PelyxThemeSwiftExporter.h"
#include "DODivadThemes/PelyxThemeValidator.h"
