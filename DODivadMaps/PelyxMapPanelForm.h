#pragma once

// The ways a map panel stands over its map: the platform's sheet, a floating panel of fixed
// width in the map's top leading corner (side), or a panel along the map's bottom edge whose
// height follows the detent (docked).
enum class PelyxMapPanelForm { sheet, side, docked };
