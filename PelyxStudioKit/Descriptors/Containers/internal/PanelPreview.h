#pragma once

// The panel preview: a layers panel over a drawn map in a 440-point scene, with its own open
// state, size and layer toggles (the descriptor gives it the values as identity, so any
// inspector change starts it afresh: open, at the inspector's size, toggles at their start).

#include <string>

#include "Platform/UI/Geometry.h"
#include "Platform/UI/View.h"

// Without `closable` the panel has no close control; without `resizable` it takes no size
// binding and keeps its natural size.
ui::View panelPreview(const std::string& title, bool closable, bool resizable, ui::Size size);
