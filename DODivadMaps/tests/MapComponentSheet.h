#pragma once

// A map of Europe from the installed world with every map component over it: the controls
// with a compass (vertical, and small and horizontal), location buttons in each state, pins
// of each kind, and a map panel (side, docked or the sheet) listing places.

#include "DODivadMaps/PelyxMapPanelForm.h"
#include "Platform/UI/View.h"

namespace map_component_sheet {

inline constexpr ui::Size sheetSize{1240, 820};

ui::View mapComponentSheet(PelyxMapPanelForm form);

}  // namespace map_component_sheet
