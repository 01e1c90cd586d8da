#pragma once

#include <optional>
#include <string>

#include "DODivadForms/PelyxFieldStatus.h"
#include "Platform/UI/Component.h"

// The surface of a single-line field: an optional leading symbol (primary while focused), the
// field content in body text, a trailing status symbol (a red mark in error, a green check
// in success), on the surface colour in the field shape with the field ring, at least 30
// points high on the desktop. A disabled field is drawn at 0.55 opacity.
//
//   field.modifier(PelyxFieldSurfaceModifier{.isFocused = focused, .status = status, .systemImage = "envelope"})
struct PelyxFieldSurfaceModifier : ui::ViewModifier<PelyxFieldSurfaceModifier> {
    bool isFocused = false;
    PelyxFieldStatus status = PelyxFieldStatus::normal;
    std::optional<std::string> systemImage;

    ui::View body(ui::Context& cx, ui::View content) const;
};
