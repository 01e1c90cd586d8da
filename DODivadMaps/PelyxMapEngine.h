#pragma once

#include <optional>

#include "Platform/Foundation/Observable.h"

// A controllable map camera the kit's map controls and compass drive: it reports its heading
// and whether a zoom step is possible, and zooms, turns back to north and centres on the
// user. An engine is observable: the values the controls read are observed state (or computed
// from it), so the views that build the controls re-render when they change. Main actor only;
// no requirement fails: an engine that cannot act ignores the call.
//
//   PelyxMapControls::bound(engine)   // zoom buttons and a compass driving `engine`
class PelyxMapEngine : public fnd::Observable {
public:
    // The heading in [0, 360); none while the engine knows no camera.
    virtual std::optional<double> heading() const = 0;
    // Whether a step in is possible now.
    virtual bool canZoomIn() const = 0;
    // Whether a step out is possible now.
    virtual bool canZoomOut() const = 0;
    // One step in; nothing when no step is possible or no camera is known.
    virtual void zoomIn() = 0;
    // One step out; same.
    virtual void zoomOut() = 0;
    // Turns the map so that north is up (heading 0), keeping everything else.
    virtual void resetNorth() = 0;
    // Moves the camera to the user's location.
    virtual void centerOnUser() = 0;
};
