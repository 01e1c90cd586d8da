#pragma once

// Imports a theme file the user chose into the window's theme library: a file larger than the
// kit's 262,144-byte limit is refused by its size without being read; otherwise its bytes go
// to the store, which reads them with the kit's theme reader, gives a taken identifier a free
// "custom-" one and saves the theme. The outcome is the saved theme or the message the library
// screen shows: the kit error's description as produced, the store's reason for refusing it
// ("The theme could not be saved.", a full library), or "The file could not be read.".
// Main thread; reads at most the limit, so a huge or endless file cannot stall the window.

#include <string>

#include "DODivadThemes/PelyxTheme.h"
#include "PelyxStudioKit/Stores/ThemeStore.h"
#include "Platform/Foundation/Result.h"

namespace ThemeImport {

fnd::Result<PelyxTheme, std::string> importFile(ThemeStore& store, const std::string& path);

}  // namespace ThemeImport
