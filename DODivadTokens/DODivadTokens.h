#pragma once

// DODivadTokens: the kit's design tokens as plain values. It owns the colour value
// (PelyxRGBA: hex reading and writing, WCAG luminance and contrast, compositing, mixing),
// the twelve colour roles and palettes (PelyxColorToken, PelyxPalette), the token groups of a
// theme (PelyxSpacing, PelyxRadii, PelyxMotion, PelyxTypography, PelyxMaterialTokens) with
// their lenient JSON form, and the per-platform control metrics (PelyxControlMetrics).
//
// It depends on DODivadCore and fnd only: no views, no Qt.

#include "DODivadTokens/PelyxColorError.h"
#include "DODivadTokens/PelyxColorToken.h"
#include "DODivadTokens/PelyxControlMetrics.h"
#include "DODivadTokens/PelyxMaterialTokens.h"
#include "DODivadTokens/PelyxMotion.h"
#include "DODivadTokens/PelyxPalette.h"
#include "DODivadTokens/PelyxRGBA.h"
#include "DODivadTokens/PelyxRadii.h"
#include "DODivadTokens/PelyxSpacing.h"
#include "DODivadTokens/PelyxTypography.h"
