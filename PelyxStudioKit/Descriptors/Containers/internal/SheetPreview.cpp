/*
 * Draws a listings screen with a mock sheet over it and also presents the kit's real sheet, with
 * both filter forms bound to one set of state values. `sheetPreview` wraps the title and
 * configuration in a component whose body reads the state, makes the forms through one lambda and
 * hands them to `drawnSheet` and `presentingSheet`. Every button works by writing the shared
 * `isPresented` state. The mock sheet's height is the height reported by the geometry reader times
 * `drawnSheetFraction`, so it is known only at layout.
 */
#include "PelyxStudioKit/Descriptors/Containers/internal/SheetPreview.h"

#include <algorithm>

#include "DODivadComponents/PelyxButton.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Descriptors/Containers/internal/ContainerPresentations.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/ListingArtwork.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewSceneStyle.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/ViewThatFits.h"

namespace sheet_preview {
namespace {

// The filter form of both sheets.
struct SheetFilters : ui::Component<SheetFilters> {
    // Bindings rather than values: a change made in one copy of the form is written to the
    // preview's state and so appears in the other copies.
    ui::Binding<int> bedrooms;
    ui::Binding<bool> pets;
    ui::Binding<bool> parking;
    // When false the button is left out of the form, and `apply` is then never called.
    bool showsApply = true;
    std::function<void()> apply;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        // One text serves as the visible eyebrow and as the picker's own label; the latter is
        // hidden so that the word isn't drawn twice.
        const std::string bedroomsTitle = StudioL10n::text("Bedrooms");
        return ui::VStack(
                   ui::HorizontalAlignment::leading, 14,
                   {
                       ui::VStack(ui::HorizontalAlignment::leading, 8,
                                  {
                                      previewEyebrow(ui::Text(bedroomsTitle)),
                                      ui::Picker(bedroomsTitle, bedrooms, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4+"}})
                                          .pickerStyle(ui::PickerStyle::segmented)
                                          .labelsHidden(),
                                  }),
                       ui::Toggle(ui::Label(StudioL10n::text("Pets allowed"), "pawprint.fill"), pets),
                       ui::Toggle(ui::Label(StudioL10n::text("Parking"), "car.fill"), parking),
                       ui::when(showsApply,
                                [&] {
                                    // The frame lets the button's row take the full width of the
                                    // form, whose other rows are aligned to the leading edge.
                                    return ui::View(PelyxButton(StudioL10n::text("Show 24 listings"), apply,
                                                                {.variant = PelyxButtonVariant::prominent}))
                                        .frame({.maxWidth = ui::infinity});
                                }),
                   })
            .tint(theme.color(PelyxColorToken::primary))
            .foregroundStyle(theme.color(PelyxColorToken::textPrimary));
    }
};

// How one copy of the form behaves. `presentsSheet` is the value its apply button writes to
// `isPresented`: true opens the real sheet, false closes it.
struct FiltersUse {
    bool showsApply = true;
    bool presentsSheet = true;
};

struct SheetPreview : ui::Component<SheetPreview> {
    std::string title;
    PelyxSheetConfiguration configuration;

    // The reader's closure copies `title` and `configuration` by name because `[=]` alone would
    // capture `this` for them, not the members themselves.
    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        // The state is read here and not in `SheetFilters`, so that the three forms built below
        // share it instead of each holding its own.
        const auto isPresented = cx.state<bool>("isPresented", false);
        const auto bedrooms = cx.state<int>("bedrooms", 2);
        const auto pets = cx.state<bool>("pets", true);
        const auto parking = cx.state<bool>("parking", false);
        // The drawn sheet's apply button presents the real sheet; the real one's dismisses it.
        const auto filters = [=](FiltersUse use) {
            return SheetFilters{.bedrooms = bedrooms.binding(),
                                .pets = pets.binding(),
                                .parking = parking.binding(),
                                .showsApply = use.showsApply,
                                .apply = [isPresented, use] { isPresented.set(use.presentsSheet); }};
        };
        // The "Filters" button captures just the state handle, so it needs nothing else from this
        // component when it is clicked.
        const ui::View listings = listingScreen(theme, [isPresented] { isPresented.set(true); });
        // Two candidates for the drawn sheet: `ViewThatFits` takes the first that fits the height,
        // so a low sheet drops the button rather than cutting it off.
        const ui::View withApply = filters({.showsApply = true, .presentsSheet = true});
        // `presentsSheet` has no effect here, as this form has no button to write it.
        const ui::View withoutApply = filters({.showsApply = false, .presentsSheet = true});
        // Captured by value: the reader lays its content out after this body has returned.
        const ui::View scene =
            ui::GeometryReader([=, title = title, configuration = configuration](const ui::GeometryProxy& proxy) {
                // The sheet comes second in the stack to lie over the listings, and bottom
                // alignment sets it at the lower edge. If the reader reports 480 points, a medium
                // detent gives 480 * 0.6 = 288.
                return ui::ZStack(ui::Alignment::bottom, {listings, drawnSheet(theme, title, configuration, withApply,
                                                                               withoutApply, proxy.size.height)});
            });
        // The real sheet scrolls, so its button stays reachable at a low detent; the drawn one has
        // no scrolling and relies on the two candidates instead.
        const ui::View realSheet =
            ui::ScrollView(ui::View(filters({.showsApply = true, .presentsSheet = false})).padding(20));
        // The real sheet gets the title and configuration unchanged, while `drawnSheet` interprets
        // them itself. A change in how the kit treats an option therefore has to be repeated there
        // by hand.
        return presentingSheet(previewScene(scene, 480), isPresented.binding(), title, configuration, realSheet);
    }

    static ui::View listingScreen(const ResolvedPelyxTheme& theme, std::function<void()> openFilters) {
        // Shared by both pictures. The first is fixed at 170 points high and the second takes the
        // height left, so the screen fills the scene behind the sheet.
        const ui::RoundedRectangle photoShape(16, ui::RoundedCornerStyle::continuous);
        return ui::VStack(ui::HorizontalAlignment::leading, 12,
                          {
                              ui::HStack(ui::VerticalAlignment::center,
                                         {
                                             ui::Text(StudioL10n::text("Listings"))
                                                 .font(theme.font(PelyxTextRole::title))
                                                 .foregroundStyle(theme.color(PelyxColorToken::textPrimary)),
                                             ui::Spacer(),
                                             PelyxButton(StudioL10n::text("Filters"), std::move(openFilters),
                                                         {.systemImage = "line.3.horizontal.decrease",
                                                          .size = PelyxControlSize::small}),
                                         }),
                              ListingArtwork{.subject = ListingArtwork::Subject::facade}
                                  .frame(std::nullopt, 170)
                                  .clipShape(photoShape),
                              ListingArtwork{.subject = ListingArtwork::Subject::courtyard}
                                  .frame({.maxHeight = ui::infinity})
                                  .clipShape(photoShape),
                          })
            .padding(16)
            .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top});
    }

    // Static, with all it needs passed in, so that the reader's closure can call it at layout time
    // without using this component.
    static ui::View drawnSheet(const ResolvedPelyxTheme& theme, const std::string& title,
                               const PelyxSheetConfiguration& configuration, const ui::View& filtersWithApply,
                               const ui::View& filtersAlone, double availableHeight) {
        const ui::Color ink = theme.color(PelyxColorToken::textPrimary);
        // The title bar also carries the close glyph: when this is false no glyph is drawn, even
        // with `showsCloseButton` set.
        const bool showsTitleBar = configuration.usesNavigationChrome(!title.empty());
        // Title and glyph are separate layers, so the title stays centred whether or not the glyph
        // is there; in a single row the glyph would push it aside.
        const ui::View titleBar =
            ui::ZStack({
                           ui::Text(title).font(theme.font(PelyxTextRole::headline)).foregroundStyle(ink),
                           ui::when(configuration.showsCloseButton,
                                    [&] {
                                        // The spacer takes the rest of the row and so holds the
                                        // glyph at the leading edge.
                                        return ui::HStack({closeGlyph(ink), ui::Spacer()});
                                    }),
                       })
                .frame(std::nullopt, 52)
                .padding(ui::EdgeSet::horizontal, 14);
        // Used both to clip the content and to shape the surface; the two must match or the
        // content would show past the surface's corners.
        const ui::RoundedRectangle outline(30, ui::RoundedCornerStyle::continuous);
        // The order of the modifiers matters. The height frame aligns to the top, so content that
        // is too tall loses its lower end, and the clip to the outline follows it. The outer
        // padding comes last and isn't part of the sheet's height: a 288-point sheet takes 296
        // points with the 8 below it. Without a title bar the form gets 18 points above it instead
        // of 4.
        return ui::VStack(ui::HorizontalAlignment::center, 0,
                          {
                              ui::when(configuration.showsDragIndicator,
                                       [&] {
                                           // A drawing that can't be dragged, so it is kept from
                                           // accessibility.
                                           return ui::Capsule()
                                               .fill(ink.opacity(0.28))
                                               .frame(36, 5)
                                               .padding(ui::EdgeSet::top, 7)
                                               .accessibilityHidden(true);
                                       }),
                              ui::when(showsTitleBar, [&] { return titleBar; }),
                              // Ahead of the spacer, so the form with its button gets all the height left.
                              ui::ViewThatFits(ui::AxisSet::only(ui::Axis::vertical),
                                               {filtersWithApply.padding(ui::EdgeSet::bottom, 16), filtersAlone})
                                  .padding(ui::EdgeSet::horizontal, 20)
                                  .padding(ui::EdgeSet::top, showsTitleBar ? 4 : 18)
                                  .layoutPriority(1),
                              ui::Spacer(0),
                          })
            .frame({.maxWidth = ui::infinity})
            .clipped()
            .frame(std::nullopt, availableHeight * drawnSheetFraction(configuration), ui::Alignment::top)
            .clipShape(outline)
            .modifier(pelyxSurface(PelyxSurfaceStyle::standard(), outline))
            .accessibilityIdentifier("drawn-sheet")
            .padding(ui::EdgeSet::horizontal, 8)
            .padding(ui::EdgeSet::bottom, 8);
    }

    // A picture of a close button with no action, hidden from accessibility so that it isn't
    // offered as a control. Its 36 points leave 8 above and below in the 52-point title bar.
    static ui::View closeGlyph(const ui::Color& ink) {
        return ui::Image::system("xmark")
            .font(ui::Font::footnote.weight(ui::FontWeight::bold))
            .foregroundStyle(ink)
            .frame(36, 36)
            .background(ui::Circle().fill(ink.opacity(0.1)))
            .accessibilityHidden(true);
    }

    // The presented flag and the filter values are held in the context, not in members, so they
    // take no part in the comparison.
    bool operator==(const SheetPreview&) const = default;
};

// Compares the kind alone, ignoring any value the detent carries; an empty list gives false.
bool hasDetent(const PelyxSheetConfiguration& configuration, PelyxSheetDetent::Kind kind) {
    return std::any_of(configuration.detents.begin(), configuration.detents.end(),
                       [kind](const PelyxSheetDetent& detent) { return detent.kind() == kind; });
}

}  // namespace
}  // namespace sheet_preview

// Each test searches the whole list, so the order of the detents doesn't matter: {fraction,
// medium} gives 0.6 just as {medium, fraction} does.
double drawnSheetFraction(const PelyxSheetConfiguration& configuration) {
    using namespace sheet_preview;
    if (hasDetent(configuration, PelyxSheetDetent::Kind::medium)) return 0.6;
    if (hasDetent(configuration, PelyxSheetDetent::Kind::fraction)) return 0.5;
    // Also reached with an empty list of detents.
    return 0.78;
}

// The component holds its own copies of both arguments, so the caller's need not outlive the call.
ui::View sheetPreview(const std::string& title, const PelyxSheetConfiguration& configuration) {
    return sheet_preview::SheetPreview{.title = title, .configuration = configuration};
}
