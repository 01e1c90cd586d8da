/*
 * Shows the gallery with the hero on and links off, so a card selects its component in the model
 * and no surrounding navigation stack is needed; the page adds its title and identifier.
 */
#include "PelyxStudioKit/Views/Home/HomeView.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Gallery/GalleryView.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

ui::View HomeView::body(ui::Context&) const {
    return GalleryView{.model = model, .usesLinks = false, .showsHero = true}
        .navigationTitle(ui::Text(StudioL10n::text("Home")))
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityIdentifier("home");
}
