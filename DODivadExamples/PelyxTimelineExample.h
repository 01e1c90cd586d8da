#pragma once

#include <string_view>

#include "DODivadData/PelyxTimelineLogic.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's timeline at work: the tracking of one parcel over four days, grouped by day,
// newest or oldest first, and the timeline with nothing in it.
class PelyxTimelineExample : public ui::Component<PelyxTimelineExample> {
public:
    static constexpr std::string_view id = "pelyx-timeline";

    // Newest first, with the events shown.
    PelyxTimelineExample();

    ui::View body(ui::Context& cx) const;

private:
    PelyxTimelineOrder order_;
    bool showsEmpty_;
};
