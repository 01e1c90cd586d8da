#pragma once

#include "DODivadMaps/PelyxMapPanelDetent.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

class ResolvedPelyxTheme;

namespace pelyx_maps {

// What the map panel's header shows besides its title.
struct HeaderControls {
    bool showsDetentButton = false;
    bool showsCloseButton = false;
};

// The panel's title row: the title (one line, shrinking to 0.8 before it truncates, a header
// for assistive technologies), then the detent button (chevron down at peek, up otherwise; it
// toggles the detent) and the close button (it clears the presented flag) when asked for.
ui::View panelHeader(const ui::Text& title, const ResolvedPelyxTheme& theme, HeaderControls controls,
                     ui::Binding<bool> isPresented, ui::Binding<PelyxMapPanelDetent> detent);

// The docked panel's grabber: a capsule in a 22-point-high strip that toggles the detent when
// tapped and steps it when dragged 36 points or more up or down.
ui::View panelGrabber(const ResolvedPelyxTheme& theme, ui::Binding<PelyxMapPanelDetent> detent);

}  // namespace pelyx_maps
