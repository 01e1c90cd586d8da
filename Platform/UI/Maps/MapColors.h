#pragma once

// ui::MapColors: the colours the world map is drawn in, light or dark by the environment's
// colour scheme: a quiet land on blue water, so that what a map shows on top stays readable.

#include "Platform/UI/Color.h"

namespace ui {

struct MapColors {
    Color water;
    Color land;
    Color glacier;
    Color urban;
    Color river;
    Color border;
    Color userLocation;  // the dot of the user's location
    Color userLocationRim;

    static MapColors forScheme(ColorScheme scheme);
};

}  // namespace ui
