#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DODivadNavigation/PelyxToolbarAction.h"
#include "DODivadNavigation/PelyxToolbarPlacement.h"

// A group of toolbar actions at one place of the window's toolbar, with the largest number
// of controls it may show (the overflow menu counting as one). Without a capacity the group
// follows its environment: 2 in a compact width or at an accessibility text size, 5 otherwise.
//
//   PelyxToolbarGroup("document", PelyxToolbarPlacement::trailing, std::nullopt, {share, pin, archive})
struct PelyxToolbarGroup {
    PelyxToolbarGroup(std::string id, PelyxToolbarPlacement placement = PelyxToolbarPlacement::automatic,
                      std::optional<int> capacity = std::nullopt, std::vector<PelyxToolbarAction> actions = {})
        : placement(placement), actions(std::move(actions)), capacity(capacity), id_(std::move(id)) {}

    const std::string& id() const { return id_; }

    PelyxToolbarPlacement placement;
    std::vector<PelyxToolbarAction> actions;
    std::optional<int> capacity;

private:
    std::string id_;
};
