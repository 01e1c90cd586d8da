#pragma once

#include <optional>

#include "DODivadComponents/PelyxButtonVariant.h"
#include "DODivadCore/PelyxControlSize.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"

// The look every kit button shares, applied around the platform button (or menu): the
// platform's glass or glass-prominent style (bordered or bordered-prominent only under the
// kit's own Reduce Transparency override: the system setting alone leaves the platform glass
// to adapt), the control size, and the tint: the theme's destructive colour for destructive
// buttons, its primary colour for other prominent ones, and no tint at all for regular ones
// (an inherited tint is cleared).
//
//   ui::Button(label, action, role).modifier(pelyxButtonChrome(variant, role, size))
struct PelyxButtonChromeModifier : ui::ViewModifier<PelyxButtonChromeModifier> {
    PelyxButtonVariant variant = PelyxButtonVariant::regular;
    std::optional<ui::ButtonRole> role;
    PelyxControlSize size = PelyxControlSize::regular;

    ui::View body(ui::Context& cx, ui::View content) const;
};

// The label colour of a prominent button, applied to the label inside the platform button:
// near-black (0.043, 0.043, 0.059) when white falls below 2.5:1 on the fill the chrome tints
// with (resolved in the current appearance and contrast), else white. Regular buttons and
// disabled ones keep their label as the platform draws it.
//
//   ui::Button(label.modifier(pelyxButtonLabelContrast(variant, role)), action, role)
struct PelyxButtonLabelContrastModifier : ui::ViewModifier<PelyxButtonLabelContrastModifier> {
    PelyxButtonVariant variant = PelyxButtonVariant::regular;
    std::optional<ui::ButtonRole> role;

    ui::View body(ui::Context& cx, ui::View content) const;
};

PelyxButtonChromeModifier pelyxButtonChrome(PelyxButtonVariant variant, std::optional<ui::ButtonRole> role,
                                            PelyxControlSize size);
PelyxButtonLabelContrastModifier pelyxButtonLabelContrast(PelyxButtonVariant variant,
                                                          std::optional<ui::ButtonRole> role);
