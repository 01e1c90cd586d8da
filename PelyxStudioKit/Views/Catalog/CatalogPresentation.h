#pragma once

// How the studio names and marks the component categories and kinds on its screens (catalogue
// sections, gallery chips, the detail header, the filter menu): a title in the interface
// language and a symbol per category, a label per kind.

#include <string>
#include <string_view>

#include "DODivadCore/PelyxComponentCategory.h"
#include "DODivadCore/PelyxComponentKind.h"

// "Navigation", "Buttons", ..., "AI interfaces", looked up in the interface language.
std::string studioTitle(PelyxComponentCategory category);
// "sidebar.left", "button.horizontal", "character.cursor.ibeam", "switch.2",
// "rectangle.on.rectangle", "bell", "tablecells", "play.rectangle", "map", "sparkles".
std::string_view studioSymbol(PelyxComponentCategory category);
// "System control", "Custom glass", "Content", "Primitive", looked up in the interface language.
std::string studioLabel(PelyxComponentKind kind);
