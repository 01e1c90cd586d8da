#pragma once

#include <optional>

#include "DODivadComponents/PelyxAlert.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

// Shows the dialog a binding holds: an alert of style `alert` as the platform's alert, one of
// style `confirmation` as its confirmation dialog (title visible), each with the alert's
// buttons in the validated order (PelyxAlert::normalizedButtons). Choosing a button runs its
// action and closes the dialog; every way of closing sets the binding to none, and the
// closing of one kind of dialog never clears an alert meant for the other.
//
//   screen.modifier(pelyxAlert(pendingAlert))    // pendingAlert: ui::Binding<std::optional<PelyxAlert>>
struct PelyxAlertModifier : ui::ViewModifier<PelyxAlertModifier> {
    ui::Binding<std::optional<PelyxAlert>> alert;

    ui::View body(ui::Context& cx, ui::View content) const;
};

PelyxAlertModifier pelyxAlert(ui::Binding<std::optional<PelyxAlert>> alert);
