#pragma once

#include <optional>

#include "DODivadComponents/PelyxPopoverAdaptation.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// What the kit puts around a popover's content: an optional title header and, where an
// adapted popover needs one, a close button. It draws no surface of its own (the platform's
// popover supplies background, arrow and dismissal) and adds no padding around the content,
// which the caller pads itself.
//
// The header shows when there is a title or a close button: the title as a heading in the
// theme's headline font, padded by the theme's md spacing on the leading, trailing and top
// edges (none below, so the content starts right under it). The close button follows
// `showsCloseButton`: only compact spaces on touch platforms need it, so on this desktop it
// never shows and the popover closes by a click outside, Escape or the caller's binding.
struct PelyxPopoverChrome : ui::Component<PelyxPopoverChrome> {
    std::optional<ui::Text> title;
    PelyxPopoverAdaptation adaptation = PelyxPopoverAdaptation::automatic;
    ui::View content;

    ui::View body(ui::Context& cx) const;
};
