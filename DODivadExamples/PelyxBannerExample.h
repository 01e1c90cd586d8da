#pragma once

#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's banner in its four severities: a notice, a confirmation, a warning the user can
// act on or dismiss, and an error whose retry counts its attempts.
class PelyxBannerExample : public ui::Component<PelyxBannerExample> {
public:
    static constexpr std::string_view id = "pelyx-banner";

    // The warning shown, no retry yet.
    PelyxBannerExample();

    ui::View body(ui::Context& cx) const;

private:
    bool showsWarning_;
    int retryCount_;
};
