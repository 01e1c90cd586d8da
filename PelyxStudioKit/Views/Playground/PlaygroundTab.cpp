/*
 * Gives each playground tab its title in the interface language; a value outside the three cases
 * yields an empty string.
 */
#include "PelyxStudioKit/Views/Playground/PlaygroundTab.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"

std::string title(PlaygroundTab tab) {
    switch (tab) {
        case PlaygroundTab::outline: return StudioL10n::text("Structure");
        case PlaygroundTab::canvas: return StudioL10n::text("Canvas");
        case PlaygroundTab::code: return StudioL10n::text("Code");
    }
    return {};
}
