#pragma once

// The colour that marks a component category throughout the studio's own screens: the icon
// tiles of catalogue rows, gallery cards and the detail header. One of the platform's named
// colours per category, so it follows the window's appearance.

#include "DODivadCore/PelyxComponentCategory.h"
#include "Platform/UI/Color.h"

// navigation indigo, buttons blue, forms teal, selection green, containers brown, feedback red,
// data purple, media pink, maps mint, ai orange.
ui::Color studioTint(PelyxComponentCategory category);
