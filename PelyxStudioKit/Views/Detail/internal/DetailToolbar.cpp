// The detail screen's toolbar buttons: the favourite switch and the inspector switch.

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Detail/internal/DetailScreen.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/View.h"

ui::View DetailParts::favoriteButton(const DetailScreen& screen) {
    // A copy of the id, because the action runs after this evaluation's screen reference may be
    // gone.
    const std::string componentID = screen.descriptor.id();
    // Chooses the label only. The action toggles the store's state at the time of the click.
    const bool isFavorite = screen.model->favorites().contains(componentID);
    ui::View label = isFavorite ? ui::Label(StudioL10n::text("Remove from favourites"), "star.fill")
                                : ui::Label(StudioL10n::text("Add to favourites"), "star");
    return ui::Button(label, [model = screen.model, componentID] { model->favorites().toggle(componentID); })
        .accessibilityIdentifier("toggle-favorite");
}

ui::View DetailParts::parametersButton(const DetailScreen& screen) {
    // The inspector column needs regular width, so at compact width this switch would have nothing
    // to show or hide.
    if (!screen.isRegularWidth) return ui::EmptyView();
    // The action reads the state when clicked, so it flips the current value and not one
    // remembered from building.
    const auto showsInspector = screen.showsInspector;
    return ui::Button(ui::Label(StudioL10n::text("Parameters"), "sidebar.trailing"),
                      [showsInspector] { showsInspector.set(!showsInspector.get()); });
}
