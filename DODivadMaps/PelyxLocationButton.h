#pragma once

#include <functional>
#include <optional>
#include <string>

#include "DODivadCore/PelyxControlSize.h"
#include "DODivadMaps/PelyxLocationState.h"
#include "Platform/UI/Component.h"

// The round glass button a map shows for the user's location. It only presents the state the
// host gives it (PelyxLocationPresentation: symbol, label, emphasis, busy, enabled) and calls
// the host's action; asking for permission, starting updates or opening the settings is the
// host's. Locating pulses the symbol (not under Reduce Motion) inside a still arc of the
// primary colour; denied carries a small exclamation badge at its top trailing corner.
//
//   PelyxLocationButton(PelyxLocationState::denied, "Opens Settings.", PelyxControlSize::large, openSettings)
//
// The hint is both the accessibility hint and the tooltip; without one the tooltip repeats
// the label.
class PelyxLocationButton : public ui::Component<PelyxLocationButton> {
public:
    PelyxLocationButton(PelyxLocationState state, std::function<void()> action);
    PelyxLocationButton(PelyxLocationState state, std::optional<std::string> hint, PelyxControlSize size,
                        std::function<void()> action);

    PelyxLocationState state() const { return state_; }

    ui::View body(ui::Context& cx) const;

private:
    PelyxLocationState state_;
    std::optional<std::string> hint_;
    PelyxControlSize size_;
    std::function<void()> action_;
};
