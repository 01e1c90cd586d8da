#pragma once

// A colour control without opacity: a swatch of the current colour beside its title, which
// opens a popover of colours to choose from and a field for a "#RRGGBB" hex colour. It writes
// the chosen colour through the binding (system colours as they are; the reader resolves them
// where the control is). Read as a button labelled with the title, valued with the colour's
// hex text.

#include <string>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Component.h"

struct ColorWell : ui::Component<ColorWell> {
    std::string title;
    ui::Binding<ui::Color> color;

    ui::View body(ui::Context& cx) const;
};
