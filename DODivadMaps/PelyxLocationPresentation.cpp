/*
 * Fills a presentation from a state by overriding just what differs from the in-class defaults, so
 * a state that sets no flag comes out enabled, plain and not busy.
 */
#include "DODivadMaps/PelyxLocationPresentation.h"

PelyxLocationPresentation::PelyxLocationPresentation(PelyxLocationState state) {
    using Key = PelyxL10n::Key;
    // Without a default label, a value outside the enum keeps an empty symbol name and the locate
    // label.
    switch (state) {
        case PelyxLocationState::idle:
            symbolName = "location";
            labelKey = Key::locate;
            break;
        case PelyxLocationState::locating:
            symbolName = "location";
            labelKey = Key::locating;
            isBusy = true;
            break;
        case PelyxLocationState::following:
            symbolName = "location.fill";
            labelKey = Key::locationFollowing;
            isEmphasized = true;
            break;
        case PelyxLocationState::denied:
            symbolName = "location.slash";
            labelKey = Key::locationDenied;
            break;
        case PelyxLocationState::unavailable:
            symbolName = "location.slash";
            labelKey = Key::locationUnavailable;
            isEnabled = false;
            break;
    }
}
