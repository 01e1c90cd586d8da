#pragma once

// The card preview: a listing card in a flat-rental scene. Its tap count is the preview's
// own state and survives changes of the inspector values.

#include <string>

#include "DODivadComponents/PelyxCardStyle.h"
#include "DODivadTokens/PelyxSpacing.h"
#include "Platform/UI/View.h"

// The opaque card stands alone (at most 380 points wide); the floating card lies over a
// drawn map in a 430-point scene. An empty title shows no header.
ui::View cardPreview(const std::string& title, PelyxCardStyle style, PelyxSpacingStep padding, bool isTappable);
