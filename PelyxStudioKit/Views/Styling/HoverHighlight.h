#pragma once

// What a click would open shows itself under the pointer, as desktop tiles and list rows do: a
// card is ringed in the accent colour (2 points at 70 %, inside its rounded edge), a list row
// laid on a faint accent plate (10 %, corner radius 6, reaching 4 points past its content).
// Neither changes the view's size or takes clicks.
//
//   card.modifier(hoverRing(20))
//   row.modifier(hoverPlate())

#include "Platform/UI/Component.h"

struct HoverRing : ui::ViewModifier<HoverRing> {
    double cornerRadius = 20;  // points

    ui::View body(ui::Context& cx, ui::View content) const;
};

struct HoverPlate : ui::ViewModifier<HoverPlate> {
    ui::View body(ui::Context& cx, ui::View content) const;
};

inline HoverRing hoverRing(double cornerRadius) { return HoverRing{.cornerRadius = cornerRadius}; }
inline HoverPlate hoverPlate() { return {}; }
