/*
 * Draws a message, a plain grid or a featured block above a grid, then attaches the viewer's sheet
 * to whichever was built. The body resolves the theme, picks the cache and gathers what a
 * thumbnail needs into one copyable value for the grid's closures. Activating a thumbnail writes
 * its position and then the presented flag; the sheet is bound to the same two states, so the
 * viewer opens on that picture and closes by clearing the flag.
 */
#include "DODivadMedia/PelyxGallery.h"

#include <algorithm>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadMedia/PelyxGalleryImage.h"
#include "DODivadMedia/PelyxGalleryViewer.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Containers/ContentUnavailableView.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LazyGrid.h"
#include "Platform/UI/Presentations/Sheet.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"

namespace {

constexpr double gap = 6;

// Copied into the lazy grid's closures, which make thumbnails after the body has returned.
struct Thumbnails {
    ResolvedPelyxTheme theme;
    std::shared_ptr<const std::vector<PelyxGalleryItem>> items;
    std::shared_ptr<PelyxImageCache> cache;
    std::optional<std::string> selection;
    ui::State<int> viewerIndex;
    ui::State<bool> isViewerPresented;

    // A square thumbnail, as the grid shows them.
    ui::View square(int position) const { return make(position, 1); }
    // A thumbnail that fills the place the featured arrangement gives it.
    ui::View filling(int position) const { return make(position, std::nullopt); }

    // The position must lie within the list. A ratio of 1 makes the tile square, while none lets
    // the clear base take the size it is offered.
    ui::View make(int position, std::optional<double> aspectRatio) const {
        const PelyxGalleryItem& item = (*items)[static_cast<std::size_t>(position)];
        const ui::RoundedRectangle shape = theme.shape(&PelyxRadii::small);
        const bool isSelected = selection && *selection == item.id;
        // The clear view alone decides the size and the picture lies over it, so an image of other
        // proportions fills the tile and is cut at the rounded edge instead of stretching the
        // grid.
        ui::View label = ui::View(ui::Color::clear)
                             .aspectRatio(aspectRatio, ui::ContentMode::fit)
                             .overlay(PelyxGalleryImage(item, cache, ui::ContentMode::fill))
                             .clipShape(shape)
                             .overlay(shape.strokeBorder(theme.color(PelyxColorToken::separator).opacity(0.7), 0.5));
        if (isSelected) {
            // Both borders are drawn inward from the same edge: the 5-point background ring goes
            // first and the 3-point primary ring covers its outer part, leaving a 2-point gap
            // between ring and picture.
            label = label.overlay(shape.strokeBorder(theme.color(PelyxColorToken::background), 5))
                        .overlay(shape.strokeBorder(theme.color(PelyxColorToken::primary), 3))
                        .overlay(ui::View(ui::Image::system("checkmark.circle.fill"))
                                     .font(ui::Font::system(20, ui::FontWeight::semibold))
                                     .symbolRenderingMode(ui::SymbolRenderingMode::palette)
                                     .foregroundStyle(theme.labelColor(PelyxColorToken::primary),
                                                      theme.color(PelyxColorToken::primary))
                                     .padding(8)
                                     .accessibilityHidden(true),
                                 ui::Alignment::bottomTrailing);
        }
        const auto index = viewerIndex;
        const auto presented = isViewerPresented;
        ui::View button = ui::Button(label.contentShape(shape),
                                     [index, presented, position] {
                                         // The index goes first, so the viewer already points at
                                         // this thumbnail when the flag presents the sheet.
                                         index.set(position);
                                         presented.set(true);
                                     })
                              .buttonStyle(ui::PlainButtonStyle{})
                              .accessibilityLabel(PelyxGalleryItem::accessibilityLabel(
                                  position, static_cast<int>(items->size()), item.description))
                              .accessibilityAddTraits(ui::AccessibilityTraits::isImage);
        // The check mark is hidden from accessibility, so this trait is what tells a screen reader
        // about the selection.
        return isSelected ? button.accessibilityAddTraits(ui::AccessibilityTraits::isSelected) : button;
    }

    // The thumbnails from `first` on, identified by their item's id, made only when shown.
    ui::View grid(std::vector<ui::GridItem> columns, int first) const {
        // Comparing the sizes first keeps the unsigned subtraction from wrapping when the list is
        // shorter than `first`. Ten items with `first` = 3 give seven positions, 3 to 9; exactly
        // three items give none.
        std::vector<int> positions(
            items->size() > static_cast<std::size_t>(first) ? items->size() - static_cast<std::size_t>(first) : 0);
        for (std::size_t offset = 0; offset < positions.size(); ++offset)
            positions[offset] = first + static_cast<int>(offset);
        const Thumbnails copy = *this;
        const auto list = items;
        return ui::LazyVGrid(
            std::move(columns), ui::HorizontalAlignment::center, gap,
            {ui::ForEach(
                positions, [list](int position) { return (*list)[static_cast<std::size_t>(position)].id; },
                [copy](int position) { return copy.square(position); })});
    }
};

}  // namespace

PelyxGallery::PelyxGallery(std::vector<PelyxGalleryItem> items) : PelyxGallery(std::move(items), Options{}) {}

PelyxGallery::PelyxGallery(std::vector<PelyxGalleryItem> items, Options options)
    : items_(std::make_shared<const std::vector<PelyxGalleryItem>>(std::move(items))), options_(std::move(options)) {
    // With 44 as the first argument a NaN width also becomes 44, because the comparison is false.
    options_.minimumCellWidth = std::max(44.0, options_.minimumCellWidth);
}

ui::View PelyxGallery::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const auto ownedCache = cx.state<std::shared_ptr<PelyxImageCache>>("ownedCache", nullptr);
    // Kept in view state so that later evaluations find the pictures already loaded; a new cache
    // for each evaluation would start empty. It is made even when the caller supplied one, which
    // then takes precedence.
    if (!ownedCache.get()) ownedCache.set(std::make_shared<PelyxImageCache>(options_.cacheCapacity));
    const std::shared_ptr<PelyxImageCache> cache = options_.cache ? options_.cache : ownedCache.get();
    const auto viewerIndex = cx.state<int>("viewerIndex", 0);
    const auto isViewerPresented = cx.state<bool>("isViewerPresented", false);
    const int count = static_cast<int>(items_->size());

    ui::View content = ui::EmptyView();
    if (count == 0) {
        content = ui::ContentUnavailableView(PelyxL10n::string(PelyxL10n::Key::noData), "photo.on.rectangle");
    } else {
        const Thumbnails thumbnails{theme, items_, cache, options_.selection, viewerIndex, isViewerPresented};
        ui::View arrangement = ui::EmptyView();
        // Positions 0 to 2 go to the featured block and the grid continues at 3, so no position is
        // drawn twice. The condition guarantees that those three exist.
        if (usesFeaturedArrangement(options_.layout, count)) {
            arrangement =
                ui::VStack(ui::HorizontalAlignment::center, gap,
                           {ui::CustomLayout(PelyxGalleryFeaturedLayout(gap),
                                             {thumbnails.filling(0), thumbnails.filling(1), thumbnails.filling(2)}),
                            thumbnails.grid({ui::GridItem::flexible(10, ui::infinity, gap),
                                             ui::GridItem::flexible(10, ui::infinity, gap),
                                             ui::GridItem::flexible(10, ui::infinity, gap)},
                                            featuredItemCount)});
        } else {
            arrangement = thumbnails.grid({ui::GridItem::adaptive(options_.minimumCellWidth, ui::infinity, gap)}, 0);
        }
        content = ui::ScrollView(ui::View(arrangement).padding(gap));
    }
    // The sheet's content is built later, so its closure holds the list and the cache by shared
    // pointer rather than reaching into this component.
    const auto items = items_;
    return content.sheet(isViewerPresented.binding(), [items, cache, viewerIndex, isViewerPresented] {
        return ui::View(PelyxGalleryViewer(*items, cache, viewerIndex.binding(),
                                           [isViewerPresented] { isViewerPresented.set(false); }))
            .frame({.minWidth = 520, .minHeight = 400});
    });
}
