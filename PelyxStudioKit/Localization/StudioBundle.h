#pragma once

// The studio's resource bundle "kv-pelyxkit_PelyxStudioKit.bundle": its text tables (one folder
// per language, "en.lproj" and "fr.lproj"), documentation pages and code examples.

#include "Platform/Foundation/Bundle.h"

namespace StudioBundle {

inline constexpr const char* name = "kv-pelyxkit_PelyxStudioKit.bundle";

// The bundle, found once on first use and kept for the life of the process. Looked for inside
// the main bundle's resource folder, then inside the resource folder of the bundle holding the
// studio's code (the executable's, since the studio is linked into it), then inside the main
// bundle's own folder. When none opens the program stops with the message "unable to find
// bundle named kv-pelyxkit_PelyxStudioKit": the studio cannot show a text without it.
const fnd::Bundle& bundle();

}  // namespace StudioBundle
