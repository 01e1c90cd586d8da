#pragma once

#include <functional>

#include "DODivadComponents/PelyxToast.h"
#include "Platform/UI/Component.h"

// One toast drawn as a glass bar in the theme's large radius: an optional symbol in a soft
// circle, the title over the message (or the message alone), an optional action button and
// an optional close button. At least 52 points high and at most 480 wide. Read as one
// "Notification" container whose text, action and close button are reached one by one.
//
// `onAction` runs when the action button is pressed; without `onDismiss` there is no close
// button. Hosts wire both to their toast centre.
struct PelyxToastView : ui::Component<PelyxToastView> {
    PelyxToast toast;
    std::function<void()> onAction;
    std::function<void()> onDismiss;

    ui::View body(ui::Context& cx) const;
};
