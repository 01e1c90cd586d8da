#pragma once

#include "DODivadTokens/PelyxTypography.h"
#include "Platform/UI/Font.h"

// The platform font design of a typography design: default, rounded, serif and monospaced
// map to the platform designs of the same names.
ui::FontDesign fontDesign(PelyxFontDesign design);
// The platform font weight of a typography weight: regular, medium, semibold, bold.
ui::FontWeight fontWeight(PelyxFontWeight weight);
