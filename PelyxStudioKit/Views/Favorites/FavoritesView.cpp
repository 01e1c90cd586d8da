/*
 * Lists the favourite components and turns clicks, swipes and drags into calls on the model and
 * its favourites store. The body takes one snapshot of the favourite descriptors and uses it both
 * to build the rows and to interpret a later move. Row actions identify a component by its id,
 * whereas a move arrives as row positions, which moveRows translates into store positions before
 * the store is changed.
 */
#include "PelyxStudioKit/Views/Favorites/FavoritesView.h"

#include <algorithm>
#include <set>

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Catalog/ComponentRow.h"
#include "PelyxStudioKit/Views/Styling/HoverHighlight.h"
#include "PelyxStudioKit/Views/Styling/UnavailableView.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Containers/List.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace {

using Model = std::shared_ptr<StudioModel>;

// The star state is fixed to true because the rows are built from the favourites themselves.
ui::View row(const Model& model, const ComponentDescriptor& descriptor) {
    const std::string id = descriptor.id();
    // The frame has to come before the content shape, so that the clickable rectangle covers the
    // full row width and not just the text.
    const ui::View label = ComponentRow{.descriptor = descriptor, .isFavorite = true}
                               .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
                               .contentShape(ui::Rectangle())
                               .modifier(hoverPlate());
    // The store offers a toggle here, which amounts to removal because the row's component is a
    // favourite.
    const ui::View remove = ui::Button(
        ui::Label(StudioL10n::text("Remove"), "star.slash"), [model, id] { model->favorites().toggle(id); },
        ui::ButtonRole::destructive);
    return ui::Button(label, [model, id] { model->selectComponent(id); })
        .buttonStyle(ui::PlainButtonStyle{})
        .accessibilityIdentifier("component-" + id)
        .swipeActions(remove);
}

// Row positions as positions in the store. They are the same while every stored id is in the
// catalogue; a favourites file written by a studio that knew more components can hold ids
// without a row, and a move must not land on those.
void moveRows(FavoritesStore& store, const std::vector<ComponentDescriptor>& rows,
              const std::vector<std::size_t>& offsets, std::size_t destination) {
    const std::vector<std::string>& stored = store.componentIDs();
    std::vector<std::size_t> storePositions;
    // Looks up where each visible row sits in the store. With a, x, b stored and no row for x, the
    // rows a and b get the positions 0 and 2.
    for (const ComponentDescriptor& descriptor : rows)
        storePositions.push_back(
            std::size_t(std::find(stored.begin(), stored.end(), descriptor.id()) - stored.begin()));
    // A set keeps the store positions sorted and free of duplicates; offsets beyond the rows are
    // ignored.
    std::set<std::size_t> moved;
    for (std::size_t offset : offsets)
        if (offset < storePositions.size()) moved.insert(storePositions[offset]);
    // The destination is the row to insert before, and one past the last row means the end. With
    // a, b, x stored and x without a row, dropping at destination 2 gives 1 + 1 = 2: right after
    // b, still ahead of x.
    const std::size_t target = destination < storePositions.size() ? storePositions[destination]
                               : storePositions.empty()            ? 0
                                                                   : storePositions.back() + 1;
    // Without a valid offset the store is left untouched.
    if (!moved.empty()) store.move(moved, target);
}

ui::View noFavorite() {
    return UnavailableView{.title = StudioL10n::text("No favourite yet"),
                           .systemImage = "star",
                           .description = StudioL10n::text("Open a component and tap the star to keep it here.")}
        .frame(std::nullopt, 260);
}

}  // namespace

ui::View FavoritesView::body(ui::Context&) const {
    const std::vector<ComponentDescriptor> favorites = model->favoriteDescriptors();
    const ui::View rows =
        ui::ForEach(favorites, &ComponentDescriptor::id, [model = model](const ComponentDescriptor& descriptor) {
            return row(model, descriptor);
        }).onMove([model = model, favorites](std::vector<std::size_t> offsets, std::size_t destination) {
            // Offsets refer to the rows as they were shown, so the captured snapshot is passed
            // rather than a fresh list from the model.
            moveRows(model->favorites(), favorites, offsets, destination);
        });
    // The placeholder and the rows share one list, so the title and identifier stay the same when
    // the last favourite goes.
    return ui::List(ui::Group({ui::when(favorites.empty(), [] { return noFavorite(); }), rows}))
        .navigationTitle(ui::Text(StudioL10n::text("Favourites")))
        .accessibilityIdentifier("favorites");
}
