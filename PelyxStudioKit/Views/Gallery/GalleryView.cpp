/*
 * Builds a scrolling page of component cards from one filtered snapshot of the model. body() reads
 * the filter result, preview settings, theme and favourites once and puts what the cards need in a
 * shared CardContext. The snapshot then goes through sections(), which groups it by category, and
 * categorySection(), which lays a group out as a grid, to item(), which makes one card. The grid's
 * item closure holds the context by shared pointer, so cards made after body() has returned still
 * find it. Clicks go back through the model or through a navigation link.
 */
#include "PelyxStudioKit/Views/Gallery/GalleryView.h"

#include <set>

#include "PelyxStudioKit/Views/Bindings/StudioModelBindings.h"
#include "PelyxStudioKit/Views/Cards/ComponentCard.h"
#include "PelyxStudioKit/Views/Catalog/CatalogPresentation.h"
#include "PelyxStudioKit/Views/Gallery/CategoryChips.h"
#include "PelyxStudioKit/Views/Gallery/internal/GalleryHero.h"
#include "PelyxStudioKit/Views/Styling/StudioIconTile.h"
#include "PelyxStudioKit/Views/Styling/StudioTint.h"
#include "PelyxStudioKit/Views/Styling/UnavailableView.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/LazyGrid.h"
#include "Platform/UI/LazyStack.h"
#include "Platform/UI/Navigation/NavigationLink.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewModifiers.h"
#include "Platform/UI/ViewTypes.h"

namespace {

// Used twice with opposite signs: as the page's side padding and, negated, to let the chips run
// out to the page's edges. Both uses must keep the same value.
constexpr double pageMargin = 20;
constexpr double maximumPageWidth = 1180;
constexpr double sectionSpacing = 28;
// Given both to the adaptive columns and to the grid itself, so the gaps stay equal when this
// number changes.
constexpr double cellSpacing = 14;

using Model = std::shared_ptr<StudioModel>;

// What every card of one evaluation of the page shares.
struct CardContext {
    Model model;
    bool usesLinks;
    PreviewConfiguration configuration;
    PelyxTheme theme;
    // A set, because item() looks up one id in it for each card it builds.
    std::set<std::string> favoriteIDs;
};

ui::View item(const CardContext& context, const ComponentDescriptor& descriptor) {
    const std::string& id = descriptor.id();
    const ui::View card = ComponentCard{.descriptor = descriptor,
                                        .configuration = context.configuration,
                                        .theme = context.theme,
                                        .isFavorite = context.favoriteIDs.contains(id)};
    // The two controls have different types, so both branches are wrapped in ui::View to give the
    // conditional one type. The button's closure copies the id and the model pointer, since it
    // runs long after the descriptor reference has gone.
    const ui::View control =
        context.usesLinks ? ui::View(ui::NavigationLink(card, ui::AnyHashable(id)))
                          : ui::View(ui::Button(card, [model = context.model, id] { model->selectComponent(id); }));
    // Applied after the choice, so links and buttons are styled alike and the card supplies the
    // whole look.
    return control.buttonStyle(ui::PlainButtonStyle{});
}

// The count is the number of components shown in this category under the current filter, not the
// size of the whole category. Icon, title and number are combined into one accessibility element
// marked as a header.
ui::View sectionHeader(PelyxComponentCategory category, std::size_t count) {
    return ui::HStack(
               ui::VerticalAlignment::center, 10,
               {StudioIconTile{
                    .systemImage = std::string(studioSymbol(category)), .tint = studioTint(category), .size = 28},
                ui::Text(studioTitle(category)).font(ui::Font::title3.weight(ui::FontWeight::semibold)),
                ui::Text(std::to_string(count))
                    .font(ui::Font::subheadline.monospacedDigit())
                    .foregroundStyle(ui::ShapeStyle::secondary)})
        .accessibilityElement(ui::AccessibilityChildBehavior::combine)
        .accessibilityAddTraits(ui::AccessibilityTraits::isHeader);
}

ui::View categorySection(const std::shared_ptr<const CardContext>& context, PelyxComponentCategory category,
                         std::vector<ComponentDescriptor> descriptors) {
    // Taken before the descriptors are moved into ForEach; read afterwards, the size could no
    // longer be relied on.
    const std::size_t count = descriptors.size();
    return ui::VStack(
        ui::HorizontalAlignment::leading, 12,
        {sectionHeader(category, count),
         ui::LazyVGrid(
             GalleryView::columns(), ui::HorizontalAlignment::leading, cellSpacing,
             {ui::ForEach(std::move(descriptors), &ComponentDescriptor::id,
                          [context](const ComponentDescriptor& descriptor) { return item(*context, descriptor); })})});
}

// Goes through the shown list once per category, so sections follow the enum's order while cards
// inside a section keep the order of the filter result. With components of categories A, B, A
// shown, the result is a section of two and a section of one.
std::vector<ui::View> sections(const std::shared_ptr<const CardContext>& context,
                               const std::vector<ComponentDescriptor>& shown) {
    std::vector<ui::View> views;
    for (PelyxComponentCategory category : allCases<PelyxComponentCategory>) {
        std::vector<ComponentDescriptor> members;
        for (const ComponentDescriptor& descriptor : shown)
            if (descriptor.info().category == category) members.push_back(descriptor);
        // A category without matches gets no section, hence no header with a zero. The category
        // serves as the section's identity, so a section stays the same one when the filter
        // removes those above it.
        if (!members.empty())
            views.push_back(categorySection(context, category, std::move(members)).id(ui::AnyHashable(category)));
    }
    return views;
}

}  // namespace

// Worked example at the widest page: 1180 less two margins of 20 leaves 1140. Six columns need at
// least 6 × 158 + 5 × 14 = 1018 and fit; seven would need 1190 and do not.
std::vector<ui::GridItem> GalleryView::columns() { return {ui::GridItem::adaptive(158, 260, cellSpacing)}; }

ui::View GalleryView::body(ui::Context&) const {
    // One result serves the empty check and the sections, so exactly one of the "nothing found"
    // view and the section list is shown.
    const std::vector<ComponentDescriptor> shown = model->filteredDescriptors();
    // Kept in one variable so that begin() and end() below come from the same container, even if
    // the accessor returned a fresh one per call.
    const auto& favorites = model->favorites().componentIDs();
    const auto context =
        std::make_shared<const CardContext>(CardContext{.model = model,
                                                        .usesLinks = usesLinks,
                                                        .configuration = model->preview(),
                                                        .theme = model->resolvedTheme(),
                                                        .favoriteIDs = {favorites.begin(), favorites.end()}});
    const ui::View hero = ui::when(showsHero, [&] { return galleryHero(model); });
    // The negative padding cancels the page's side margin for this row alone.
    const ui::View chips =
        CategoryChips{.filter = StudioModelBindings::filter(model)}.padding(ui::EdgeSet::horizontal, -pageMargin);
    const ui::View nothingFound = ui::when(shown.empty(), [&] {
        return UnavailableView::search(model->filter().query)
            .frame({.maxWidth = ui::infinity})
            .padding(ui::EdgeSet::top, 40);
    });
    // The sections have a lazy stack of their own: it estimates the sections it has not built
    // from those it has, which the hero and the chips would distort.
    const ui::View allSections = ui::when(!shown.empty(), [&] {
        return ui::LazyVStack(ui::HorizontalAlignment::leading, sectionSpacing, sections(context, shown));
    });
    // The order of modifiers matters: the padding lies inside the 1180 limit, and the outer frame
    // then takes the full width around the limited column.
    const ui::View page =
        ui::VStack(ui::HorizontalAlignment::leading, sectionSpacing, {hero, chips, nothingFound, allSections})
            .padding(ui::EdgeInsets{8, pageMargin, 32, pageMargin})
            .frame({.maxWidth = maximumPageWidth, .alignment = ui::Alignment::leading})
            .frame({.maxWidth = ui::infinity});
    return ui::ScrollView(page).background(ui::Color::windowBackground).accessibilityIdentifier("catalog-gallery");
}
