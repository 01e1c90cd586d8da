#pragma once

// The descriptors of the containers category (card, panel, sheet, popover, accordion): their
// builders are ComponentCatalog's statics; these are the preview and snippet functions those
// builders install (the accordion's and the shared conversions are in
// ContainerDescriptorPieces.h). Every preview draws its whole flat-rental scene, also where the
// studio asks for bare components. The panel, sheet and accordion previews restart their own
// state whenever a value changes; the card keeps its tap count and the popover its presented
// state.

#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "Platform/UI/View.h"

#include <string>

namespace ContainersDescriptors {

ui::View cardPreview(const InspectorValues& values);
std::string cardSnippet(const InspectorValues& values);

ui::View panelPreview(const InspectorValues& values);
std::string panelSnippet(const InspectorValues& values);

ui::View sheetPreview(const InspectorValues& values);
std::string sheetSnippet(const InspectorValues& values);

ui::View popoverPreview(const InspectorValues& values);
std::string popoverSnippet(const InspectorValues& values);

} // namespace ContainersDescriptors
