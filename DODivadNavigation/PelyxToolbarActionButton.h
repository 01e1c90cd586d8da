#pragma once

#include "DODivadNavigation/PelyxToolbarAction.h"
#include "Platform/UI/Component.h"

// One toolbar action as a button: its title and symbol as a label (the bar or menu around it
// decides whether the icon, the title or both show), its role and keyboard shortcut, and
// disabled when the action is, or when the place it sits in is.
struct PelyxToolbarActionButton : ui::Component<PelyxToolbarActionButton> {
    PelyxToolbarAction action;

    explicit PelyxToolbarActionButton(PelyxToolbarAction action) : action(std::move(action)) {}

    ui::View body(ui::Context& cx) const;
};
