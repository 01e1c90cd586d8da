#include "PelyxStudioKit/Launch/StudioSection.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace {

// In the sections' declaration order. The raw values "catalog" and "favorites" differ from
// the English titles "Catalogue" and "Favourites".
constexpr std::array<const char*, 6> titleKeys{StudioKey("Home"),       StudioKey("Catalogue"),  StudioKey("Themes"),
                                               StudioKey("Playground"), StudioKey("Favourites"), StudioKey("Settings")};
constexpr std::array<std::string_view, 6> symbols{"house", "square.grid.2x2", "paintpalette", "hammer",
                                                  "star",  "gearshape"};

}  // namespace

std::string title(StudioSection section) { return StudioL10n::text(titleKeys[static_cast<std::size_t>(section)]); }

std::string_view symbol(StudioSection section) { return symbols[static_cast<std::size_t>(section)]; }
