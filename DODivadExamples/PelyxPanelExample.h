#pragma once

#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/View.h"

// The kit's floating panel: map-layer switches in a closable, resizable panel over a
// coloured backdrop, and a "Show layers" button that brings it back as it was.
class PelyxPanelExample : public ui::Component<PelyxPanelExample> {
public:
    static constexpr std::string_view id = "pelyx-panel";

    // The panel shown at 300 by 220 points, transit on, traffic off.
    PelyxPanelExample();

    ui::View body(ui::Context& cx) const;

private:
    bool isShown_;
    bool showsTransit_;
    bool showsTraffic_;
    ui::Size size_;
};
