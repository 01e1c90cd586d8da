#include "PelyxStudioKit/Launch/StudioSection.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"

std::string title(StudioSection section)
{
    switch (section) {
    case StudioSection::home:
        return StudioL10n::text("Home");
    case StudioSection::catalog:
        return StudioL10n::text("Catalogue");
    case StudioSection::themes:
        return StudioL10n::text("Themes");
    case StudioSection::playground:
        return StudioL10n::text("Playground");
    case StudioSection::favorites:
        return StudioL10n::text("Favourites");
    case StudioSection::settings:
        return StudioL10n::text("Settings");
    }
    return {};
}

std::string_view symbol(StudioSection section)
{
    switch (section) {
    case StudioSection::home:
        return "house";
    case StudioSection::catalog:
        return "square.grid.2x2";
    case StudioSection::themes:
        return "paintpalette";
    case StudioSection::playground:
        return "hammer";
    case StudioSection::favorites:
        return "star";
    case StudioSection::settings:
        return "gearshape";
    }
    return {};
}
