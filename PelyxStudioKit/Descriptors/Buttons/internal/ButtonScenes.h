#pragma once

// The sample scenes of the button previews: fixed, fictitious content that shows the
// configured button (the hero) among its family. Visible texts are the studio's looked-up
// texts; every button other than the hero does nothing.

#include "DODivadComponents/PelyxButtonVariant.h"
#include "Platform/UI/View.h"

// The hero above a row of actions (Cancel, Delete, Publish; stacked when the row does not
// fit) and a row of the three sizes in the hero's variant.
ui::View buttonFamilyScene(PelyxButtonVariant variant, const ui::View& hero);

// The hero above a group of four icon buttons and a row of sizes and roles; the three
// "plus" buttons take the hero's variant.
ui::View iconButtonFamilyScene(PelyxButtonVariant variant, const ui::View& hero);

// A message draft on a card with a composer bar whose trailing end is the hero; at most 420
// points wide.
ui::View splitButtonScene(const ui::View& hero);

// Meeting notes on a card with the hero below them, or beside them (top-aligned, on the
// trailing side) when the group is vertical; at most 420 points wide.
ui::View buttonGroupScene(bool isVertical, const ui::View& hero);

// A scrolling sketchbook of six boards for the floating button to hover over.
ui::View sketchbookBoard();
