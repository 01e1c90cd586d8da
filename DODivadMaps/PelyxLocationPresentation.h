#pragma once

#include <string>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadMaps/PelyxLocationState.h"

// How a location button presents a state: its symbol, its label, and whether it is enabled,
// emphasised (the primary colour) and busy (a pulsing symbol with a ring). Denied stays
// enabled, so the host's action can lead the user to the settings; only unavailable is
// disabled.
//
//   idle         "location"        "pelyx.locate"
//   locating     "location"        "pelyx.locating"             busy
//   following    "location.fill"   "pelyx.location_following"   emphasised
//   denied       "location.slash"  "pelyx.location_denied"
//   unavailable  "location.slash"  "pelyx.location_unavailable" disabled
struct PelyxLocationPresentation {
    std::string symbolName;
    PelyxL10n::Key labelKey = PelyxL10n::Key::locate;
    bool isEnabled = true;
    bool isEmphasized = false;
    bool isBusy = false;

    explicit PelyxLocationPresentation(PelyxLocationState state);

    // The kit text of `labelKey`.
    std::string label() const { return PelyxL10n::string(labelKey); }

    friend bool operator==(const PelyxLocationPresentation&, const PelyxLocationPresentation&) = default;
};
