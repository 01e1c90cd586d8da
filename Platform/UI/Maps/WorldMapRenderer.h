#pragma once

// ui::WorldMapRenderer: draws the world as a viewport shows it into a canvas: water everywhere,
// then land, glaciers and urban areas, lakes, rivers and country borders, each layer one path
// at the level of detail the viewport's scale needs, with only the rings whose bounds meet the
// ground in view (repeated east and west where the view runs past the antimeridian), clipped
// to that ground before projection.

#include <cstddef>

#include "Platform/UI/Maps/MapColors.h"

namespace ui {

class GraphicsContext;
class MapViewport;
class WorldMapData;

struct WorldMapDrawing {
    int level = 0;           // the level of detail drawn
    std::size_t rings = 0;   // rings and lines drawn
    std::size_t points = 0;  // points projected
};

class WorldMapRenderer {
public:
    // Draws `world` (water only when null) over the whole canvas.
    static WorldMapDrawing draw(GraphicsContext& context, const WorldMapData* world, const MapViewport& viewport,
                                const MapColors& colors);
};

}  // namespace ui
