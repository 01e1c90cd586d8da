#pragma once

#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's icon-only button in every size and role: share, a favourite that fills its star
// while on, a destructive delete and a large "more".
class PelyxIconButtonExample : public ui::Component<PelyxIconButtonExample> {
public:
    static constexpr std::string_view id = "pelyx-icon-button";

    // Not a favourite.
    PelyxIconButtonExample();

    ui::View body(ui::Context& cx) const;

private:
    bool isFavourite_;
};
