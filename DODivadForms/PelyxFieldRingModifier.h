#pragma once

#include "DODivadForms/PelyxFieldStatus.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Shape.h"

// The focus and status ring of a field, drawn around any view whose outline is `shape`: a
// stroke inside the outline (the status colour at 1.5 points while focused or not normal,
// else the separator at 1 point) and, while focused, the window's focus ring in the ring
// colour just outside it (ui::FocusRingColors), so it shows on any backdrop.
// Focus changes animate with the theme's fast motion (a short ease under Reduce Motion); a
// status change alone does not animate.
//
//   field.modifier(PelyxFieldRingModifier{.isFocused = focused, .status = status, .shape = shape})
struct PelyxFieldRingModifier : ui::ViewModifier<PelyxFieldRingModifier> {
    bool isFocused = false;
    PelyxFieldStatus status = PelyxFieldStatus::normal;
    ui::Shape shape = ui::Rectangle();

    ui::View body(ui::Context& cx, ui::View content) const;
};
