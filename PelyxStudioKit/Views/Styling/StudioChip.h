#pragma once

// A capsule button that selects one of a few choices (variants, categories): inverted, filled
// with the primary colour, while selected; on the control background with a faint outline
// otherwise. The whole pill takes clicks. Spoken as its title, with the selected trait while
// selected; the optional symbol is not spoken.
//
//   StudioChip{.title = StudioL10n::text("Default"), .isSelected = isDefault, .action = [=] { ... }}

#include <functional>
#include <optional>
#include <string>

#include "Platform/UI/Component.h"

struct StudioChip : ui::Component<StudioChip> {
    std::string title;                       // shown verbatim (already in the interface language)
    std::optional<std::string> systemImage;  // drawn small before the title
    bool isSelected = false;
    std::function<void()> action;

    ui::View body(ui::Context& cx) const;
};
