#pragma once

#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's badges: an unread count the user steps past its maximum, text badges in every
// tone and style, a count pinned to a bell, and status badges with their symbols.
class PelyxBadgeExample : public ui::Component<PelyxBadgeExample> {
public:
    static constexpr std::string_view id = "pelyx-badge";

    // Seven unread messages.
    PelyxBadgeExample();

    ui::View body(ui::Context& cx) const;

private:
    int unread_;
};
