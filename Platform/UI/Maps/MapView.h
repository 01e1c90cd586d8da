#pragma once

// ui::MapView: a map of the world drawn from the offline world data (WorldMapData), light or
// dark by the colour scheme, through a camera the caller binds and the user moves.
//
//   ui::MapView{.position = engine->positionBinding(),
//               .onCameraChange = [engine](const ui::MapCamera& c) { engine->cameraChanged(c); }}
//
// Position: the view shows what its binding asks for (MapCameraPosition); a new value moves the
// map there, animated over 0.45 s (at once under Reduce Motion). A user-location position
// follows the location service's fixes (UserLocation) while it is the binding's value, and
// shows its fallback while there is none. The user's own moves write the binding as a camera
// position, so a caller that sets the same request again after the user moved away still
// moves the map.
//
// Camera changes: `onCameraChange` is called with every camera the view settles on: once it
// first appears, after each step of a gesture or key, and at the end of an animation.
//
// Input, within `interactionModes` and `limits`: drag to pan; the wheel or a pinch zooms about
// the pointer, a double click zooms in there; a twist or Option-drag sideways rotates and
// Option-drag up and down pitches; when the view has keyboard focus, arrows pan, + and −
// zoom, Shift with ← → rotates and Shift with ↑ ↓ pitches. Assistive technologies read it
// as "Map" and zoom it with increment and decrement.
//
// When the world data is missing or damaged the view draws water and a message saying so;
// it never fails. Main actor only.

#include <functional>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Maps/MapCameraLimits.h"
#include "Platform/UI/Maps/MapCameraPosition.h"
#include "Platform/UI/Maps/MapInteractionModes.h"

namespace ui {

struct MapView : Component<MapView> {
    Binding<MapCameraPosition> position = Binding<MapCameraPosition>::constant(MapCameraPosition::automatic());
    std::function<void(const MapCamera&)> onCameraChange;
    MapInteractionModes interactionModes = MapInteractionModes::all;
    MapCameraLimits limits;
    // Draws the user's location, when the location service knows it.
    bool showsUserLocation = true;

    View body(Context& cx) const;
};

}  // namespace ui
