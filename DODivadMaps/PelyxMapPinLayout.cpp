/*
 * Sizes the marker's tail; the 5-point floor applies below a side of about 20.8.
 */
#include "DODivadMaps/PelyxMapPinLayout.h"

#include <algorithm>

double PelyxMapPinLayout::tailHeight(double side) { return std::max(0.24 * side, 5.0); }
