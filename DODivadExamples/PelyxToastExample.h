#pragma once

#include <string_view>

#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's toasts at work on one centre of three: a saved-draft toast replaced in place as
// it counts, undoable deletions that expire, an offline notice that stays, and the count of
// toasts on screen.
class PelyxToastExample : public ui::Component<PelyxToastExample> {
public:
    static constexpr std::string_view id = "pelyx-toast";

    // No toast, nothing saved, nothing restored; the centre is made when the screen is shown.
    PelyxToastExample();

    ui::View body(ui::Context& cx) const;

private:
    int savedCount_;
    bool restored_;
};
