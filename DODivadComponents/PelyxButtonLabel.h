#pragma once

#include <optional>
#include <string>

#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// The standard label of a kit button: its title on one line, with a leading symbol when
// there is one.
struct PelyxButtonLabel : ui::Component<PelyxButtonLabel> {
    ui::Text title;
    std::optional<std::string> systemImage;

    ui::View body(ui::Context& cx) const;
};
