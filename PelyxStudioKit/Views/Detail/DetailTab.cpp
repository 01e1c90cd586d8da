/*
 * Maps each detail tab to its title in the interface language.
 */
#include "PelyxStudioKit/Views/Detail/DetailTab.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"

std::string title(DetailTab tab) {
    switch (tab) {
        case DetailTab::preview: return StudioL10n::text("Adjust");
        case DetailTab::code: return StudioL10n::text("Code");
        case DetailTab::documentation: return StudioL10n::text("Documentation");
    }
    // Reached only by a value outside the three enumerators.
    return {};
}
