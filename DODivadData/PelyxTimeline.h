#pragma once

#include <optional>
#include <vector>

#include "DODivadData/PelyxTimelineLogic.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// Dated events as a vertical timeline: sorted by date, grouped under one header per
// calendar day (in the environment's calendar and time zone), each row a time, a marker
// joined to the next by a line, and the title with its detail. Days are built lazily as
// they come into view. At accessibility text sizes the time moves above the title. Without
// events it shows the empty title (the kit's "no events" text without one).
//
//   PelyxTimeline(events, {.order = PelyxTimelineOrder::descending})
struct PelyxTimelineOptions {
    PelyxTimelineOrder order = PelyxTimelineOrder::ascending;
    std::optional<ui::LocalizedStringKey> emptyTitle;
};

class PelyxTimeline : public ui::Component<PelyxTimeline> {
public:
    using Options = PelyxTimelineOptions;

    explicit PelyxTimeline(std::vector<PelyxTimelineEvent> events, Options options = {});

    ui::View body(ui::Context& cx) const;

private:
    std::vector<PelyxTimelineEvent> events_;
    Options options_;
};
