/*
 * Turns each reason the theme store refuses a change into one localized sentence for the user.
 */
#include "PelyxStudioKit/Stores/ThemeStoreError.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"

std::string description(ThemeStoreError error) {
    switch (error) {
        case ThemeStoreError::builtin:
            return StudioL10n::text("A built-in or example theme cannot be replaced. Duplicate it to make your own.");
        case ThemeStoreError::invalid: return StudioL10n::text("The theme has errors. Correct them before saving.");
        // The 200 is spelled out in the text, so it must change together with
        // ThemeStore::maximumCustomThemes.
        case ThemeStoreError::full:
            return StudioL10n::text("Your library already holds 200 themes. Delete one to make room.");
        // Covers an overlong name, an oversized theme and a full library file, hence the several
        // remedies.
        case ThemeStoreError::tooLarge:
            return StudioL10n::text(
                "This theme is too large to save. Shorten its name or summary, or delete themes you no longer use.");
        // Leaves the switch for the general sentence below, which also answers a value outside the
        // enumerators.
        case ThemeStoreError::write: break;
    }
    return StudioL10n::text("The theme could not be saved.");
}
