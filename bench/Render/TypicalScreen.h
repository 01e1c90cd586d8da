#pragma once

#include "Platform/UI/View.h"

namespace render::bench {

// A busy studio-like screen of 1240 by 820 points built from real views, about 2,000
// display-list operations: a glass sidebar with a list, a toolbar with a view switcher, melted
// glass buttons and a glass search field, four glass cards with charts, a grid of 264 colour
// swatches, a table of rows with ratings, a panel of job rows with progress bars and a glass
// status bar (ten glass regions over a colourful backdrop).
ui::View typicalScreen();

// The same kind of content (cards, swatches, a table, job rows) in a scroll view filling the
// window, scrolling beneath a glass toolbar across the top and a glass sidebar down the left.
ui::View scrollingScreen();

}  // namespace render::bench
