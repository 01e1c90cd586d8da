#pragma once

#include "Platform/UI/Button.h"

// The map controls' button style: the label as it is, drawn at 0.45 opacity while pressed,
// without animating the change. The label shows its own disabled look.
struct PelyxMapPressStyle : ui::ButtonStyle {
    ui::View makeBody(ui::Context& cx, const ui::ButtonStyleConfiguration& configuration) const override;
};
