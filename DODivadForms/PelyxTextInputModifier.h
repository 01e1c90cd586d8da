#pragma once

#include "DODivadForms/PelyxTextInputConfiguration.h"
#include "Platform/UI/Component.h"

// Applies a PelyxTextInputConfiguration to the platform text fields it modifies: input
// methods neither predict nor complete while autocorrection is disabled, and learn the
// content kind (an address, a one-time code...). Capitalisation and keyboard kind have no
// desktop counterpart and change nothing here.
//
//   ui::TextField("Email", email).modifier(PelyxTextInputModifier{PelyxTextInputConfiguration::email()})
struct PelyxTextInputModifier : ui::ViewModifier<PelyxTextInputModifier> {
    PelyxTextInputConfiguration configuration;

    ui::View body(ui::Context& cx, ui::View content) const;
};
