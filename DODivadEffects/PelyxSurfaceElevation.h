#pragma once

// How far an opaque surface stands off what lies under it: flat on it, or raised above it with
// a stronger outline and a lift shadow (pelyxOpaqueSurface).
enum class PelyxSurfaceElevation { flat, raised };
