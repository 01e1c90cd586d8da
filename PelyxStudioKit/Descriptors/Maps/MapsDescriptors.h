#pragma once

// The descriptors of the maps category (map controls, compass, location button, map pin, map
// panel). No preview shows a real map, asks for the user's location or reaches a map service:
// each one puts the kit component over the drawn sample city map, in every preview mode. What
// the user does in a preview (zooming, turning north, picking a place) stays in the preview and
// starts afresh whenever an inspector value changes; the location button and pin previews keep
// no state at all.

#include <string>
#include <vector>

#include "DODivadMaps/PelyxMapResult.h"
#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"

namespace MapsDescriptors {

ComponentDescriptor mapControls();
ComponentDescriptor compass();
ComponentDescriptor locationButton();
ComponentDescriptor mapPin();
// Defined with its sample places in MapPanelDescriptor.cpp.
ComponentDescriptor mapPanel();

// The builders above, in catalogue order, for the registry.
std::vector<DescriptorBuilder> builders();

// The five places the map panel's preview lists and its snippet writes, first "Atelier Nord".
const std::vector<PelyxMapResult>& sampleMapResults();
// One place as a line of the panel snippet's result array, indented by eight spaces.
std::string mapResultLine(const PelyxMapResult& result);

}  // namespace MapsDescriptors
