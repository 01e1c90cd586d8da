#pragma once

// The descriptors of the button category (button, icon button, floating button, split button,
// button group): their builders are ComponentCatalog's statics; these are the preview and
// snippet functions those builders install. Each preview shows the configured kit button as
// the hero of a small sample scene of its family (the hero alone in the playground's bare
// mode, except the floating button, which always floats over its sketchbook board); each
// snippet is the Swift source of one use of the kit's public initialiser that reproduces the
// values, arguments at the kit's defaults left out.

#include "DODivadComponents/PelyxButtonVariant.h"
#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "Platform/UI/View.h"

#include <string>

namespace ButtonDescriptors {

// Prominent exactly when the "variant" choice is "prominent".
PelyxButtonVariant buttonVariant(const InspectorValues& values);

ui::View buttonPreview(const InspectorValues& values);
std::string buttonSnippet(const InspectorValues& values);

ui::View iconButtonPreview(const InspectorValues& values);
std::string iconButtonSnippet(const InspectorValues& values);

// The sketchbook board with the floating button laid over it (the descriptor frames it as a
// 520-point sample screen).
ui::View floatingButtonPreview(const InspectorValues& values);
std::string floatingButtonSnippet(const InspectorValues& values);

ui::View splitButtonPreview(const InspectorValues& values);
std::string splitButtonSnippet(const InspectorValues& values);

ui::View buttonGroupPreview(const InspectorValues& values);
std::string buttonGroupSnippet(const InspectorValues& values);

} // namespace ButtonDescriptors
