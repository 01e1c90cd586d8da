#pragma once

#include "Platform/UI/View.h"

namespace render::bench {

// A busy studio-like screen of 1240 by 820 points built from real views: a glass sidebar with
// a list, a toolbar of melted glass buttons and a glass search field, a grid of colour
// swatches, a table of rows, four glass cards with text and symbols and a glass status bar
// (ten glass regions over a colourful backdrop).
ui::View typicalScreen();

}  // namespace render::bench
