/*
 * Maps categories and kinds to display texts and symbols by using the enumerator's value as an
 * array index. Titles and labels are stored as keys and looked up at each call.
 */
#include "PelyxStudioKit/Views/Catalog/CatalogPresentation.h"

#include <array>

#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace {

// In the categories' declaration order.
constexpr std::array<const char*, 10> categoryTitles{
    StudioKey("Navigation"), StudioKey("Buttons"),      StudioKey("Forms"), StudioKey("Selection"),
    StudioKey("Containers"), StudioKey("Feedback"),     StudioKey("Data"),  StudioKey("Media"),
    StudioKey("Maps"),       StudioKey("AI interfaces")};
// Must keep the same order as categoryTitles, since one index serves both.
constexpr std::array<std::string_view, 10> categorySymbols{
    "sidebar.left", "button.horizontal", "character.cursor.ibeam", "switch.2", "rectangle.on.rectangle",
    "bell",         "tablecells",        "play.rectangle",         "map",      "sparkles"};
// In the kinds' declaration order.
constexpr std::array<const char*, 4> kindLabels{StudioKey("System control"), StudioKey("Custom glass"),
                                                StudioKey("Content"), StudioKey("Primitive")};

}  // namespace

std::string studioTitle(PelyxComponentCategory category) {
    // The index is not checked: it must lie in 0 to 9, so a new category needs an entry in both
    // arrays.
    return StudioL10n::text(categoryTitles[static_cast<std::size_t>(category)]);
}

std::string_view studioSymbol(PelyxComponentCategory category) {
    return categorySymbols[static_cast<std::size_t>(category)];
}

std::string studioLabel(PelyxComponentKind kind) {
    return StudioL10n::text(kindLabels[static_cast<std::size_t>(kind)]);
}
