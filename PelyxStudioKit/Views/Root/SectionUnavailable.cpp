/*
 * Fills the shared UnavailableView with texts looked up at each call, so they follow the interface
 * language in force. A section brings its own title and symbol and gets its description from
 * purpose; the gallery has fixed ones.
 */
#include "PelyxStudioKit/Views/Root/SectionUnavailable.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Styling/UnavailableView.h"

namespace {

// The switch has no default, so a compiler that checks enum switches can point out a section added
// later without a text.
std::string purpose(StudioSection section) {
    switch (section) {
        case StudioSection::home: return StudioL10n::text("The home page with what is new and where to start.");
        case StudioSection::themes: return StudioL10n::text("The theme library and the theme editor.");
        case StudioSection::playground: return StudioL10n::text("Compositions of components and their export.");
        case StudioSection::favorites: return StudioL10n::text("Your favourite components in your own order.");
        case StudioSection::settings: return StudioL10n::text("The interface language and information about the kit.");
        case StudioSection::catalog: break;
    }
    // Reached for the catalogue, which has no purpose text here: its placeholder would have an
    // empty description.
    return {};
}

}  // namespace

ui::View sectionUnavailable(StudioSection section) {
    return UnavailableView{.title = title(section) + " · " + StudioL10n::text("Not available in this version"),
                           .systemImage = std::string(symbol(section)),
                           .description = purpose(section)};
}

ui::View galleryUnavailable() {
    return UnavailableView{.title = StudioL10n::text("Choose a component"),
                           .systemImage = "square.grid.2x2",
                           .description = StudioL10n::text("Pick a component in the list to run it live. The gallery "
                                                           "of thumbnails is not available in this version.")};
}
