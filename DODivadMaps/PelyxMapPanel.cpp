/*
 * Lays a titled panel over a map in one of three forms, chosen in body from the caller's request
 * or the layout rules. The sheet form hands the content to a platform sheet; the side and docked
 * forms build an overlay, drop the content at peek and ask PelyxMapPanelLayout for a width or
 * height once the map's size is known. Presentation and detent live in the caller's bindings,
 * which the header, the grabber and the sheet share with this view.
 */
#include "DODivadMaps/PelyxMapPanel.h"

#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadMaps/PelyxMapPanelLayout.h"
#include "DODivadMaps/internal/MapPanelChrome.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Presentations/PresentationOptions.h"
#include "Platform/UI/Presentations/Sheet.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Transition.h"

namespace {

// Caps the content alone; in the side form the header and padding come on top of it.
constexpr double halfContentHeight = 360;

// The sheet's detent for each of the panel's: peek is the sheet's fixed 96-point height.
ui::PresentationDetent sheetDetent(PelyxMapPanelDetent detent) {
    // The return after the switch serves a value outside the enum, with the same choice of half
    // that panelDetent falls back to.
    switch (detent) {
        case PelyxMapPanelDetent::peek: return ui::PresentationDetent::height(PelyxMapPanelLayout::peekHeight);
        case PelyxMapPanelDetent::half: return ui::PresentationDetent::medium();
        case PelyxMapPanelDetent::full: return ui::PresentationDetent::large();
    }
    return ui::PresentationDetent::medium();
}

// The panel's detent for the sheet's; a detent the sheet does not offer counts as half.
PelyxMapPanelDetent panelDetent(const ui::PresentationDetent& detent) {
    // Searching through sheetDetent keeps the two directions in step: peek becomes a height of 96
    // and comes back as peek, and a height changed there is recognised here too.
    for (const PelyxMapPanelDetent candidate : allCases<PelyxMapPanelDetent>)
        if (sheetDetent(candidate) == detent) return candidate;
    return PelyxMapPanelDetent::half;
}

// Glass of the theme's variant, without tint, not interactive.
PelyxSurfaceModifier panelSurface(double radius) {
    return pelyxSurface(PelyxSurfaceStyle::standard().tinted(PelyxTint::none()),
                        ui::RoundedRectangle(radius, ui::RoundedCornerStyle::continuous));
}

}  // namespace

PelyxMapPanel::PelyxMapPanel(ui::Text title, ui::Binding<bool> isPresented, ui::Binding<PelyxMapPanelDetent> detent,
                             bool isDismissable, std::optional<PelyxMapPanelForm> form, ui::View map, ui::View content)
    : title_(std::move(title)),
      isPresented_(std::move(isPresented)),
      detent_(std::move(detent)),
      isDismissable_(isDismissable),
      requestedForm_(form),
      map_(std::move(map)),
      content_(std::move(content)) {}

ui::View PelyxMapPanel::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool isCompactWidth =
        cx.environment().get<ui::HorizontalSizeClassKey>() == ui::UserInterfaceSizeClass::compact;
    // A requested form wins over the rule. Without one, a compact width gives the sheet on a touch
    // platform and the side panel on macOS; docked is reached only by request.
    switch (requestedForm_.value_or(PelyxMapPanelLayout::form(isCompactWidth, theme.platform()))) {
        case PelyxMapPanelForm::sheet: return sheetForm(theme);
        case PelyxMapPanelForm::side: return sideForm(theme);
        case PelyxMapPanelForm::docked: return dockedForm(theme, PelyxAccessibility::resolve(cx).reduceMotion);
    }
    return map_;
}

ui::View PelyxMapPanel::sheetForm(const ResolvedPelyxTheme& theme) const {
    // The detent binding is converted both ways, so dragging the sheet writes a panel detent to
    // the caller and the caller's change moves the sheet. The content frame fills the sheet and
    // aligns to the top, so short content does not float in the middle.
    const ui::View sheetContent =
        ui::VStack(
            ui::HorizontalAlignment::leading, theme.spacing().sm,
            {pelyx_maps::panelHeader(title_, theme, {}, isPresented_, detent_),
             content_.frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top})})
            .padding(ui::EdgeSet::horizontal, theme.spacing().md)
            .padding(ui::EdgeSet::top, theme.spacing().lg)
            .presentationDetents(std::vector<ui::PresentationDetent>{sheetDetent(PelyxMapPanelDetent::peek),
                                                                     sheetDetent(PelyxMapPanelDetent::half),
                                                                     sheetDetent(PelyxMapPanelDetent::full)},
                                 detent_.transformed<ui::PresentationDetent>(sheetDetent, panelDetent))
            // The map stays usable while the sheet leaves it room.
            .presentationBackgroundInteraction(ui::PresentationBackgroundInteraction::enabled(
                sheetDetent(PelyxMapPanelLayout::largestInteractiveDetent)))
            .presentationDragIndicator(ui::Visibility::visible)
            .interactiveDismissDisabled(!isDismissable_);
    return map_.sheet(isPresented_, [sheetContent] { return sheetContent; });
}

ui::View PelyxMapPanel::sideForm(const ResolvedPelyxTheme& theme) const {
    // A hidden panel leaves the bare map at once; no transition is attached in this form.
    if (!isPresented_.get()) return map_;
    const PelyxMapPanelDetent detent = detent_.get();
    const double margin = theme.spacing().md;
    std::vector<ui::View> rows{pelyx_maps::panelHeader(
        title_, theme, {.showsDetentButton = true, .showsCloseButton = isDismissable_}, isPresented_, detent_)};
    // The inner frame takes the full width, the outer one limits the height: 360 at half, as much
    // as there is at full. At peek the row is left out altogether.
    if (detent != PelyxMapPanelDetent::peek)
        rows.push_back(content_.frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::top})
                           .frame({.maxHeight = detent == PelyxMapPanelDetent::full ? ui::infinity : halfContentHeight,
                                   .alignment = ui::Alignment::top}));
    const ui::View panel = ui::VStack(ui::HorizontalAlignment::leading, theme.spacing().sm, std::move(rows))
                               .padding(margin)
                               .modifier(panelSurface(theme.theme().radii.large));
    const bool isFull = detent == PelyxMapPanelDetent::full;
    // The closure holds copies, so it does not depend on `this`. sideWidth already takes off two
    // margins, which the outer padding puts back: a map 300 wide with a margin of 16 gives a panel
    // of 268 and 32 of padding.
    return ui::GeometryReader([map = map_, panel, margin, isFull](const ui::GeometryProxy& geometry) {
        const ui::View placed = panel.frame(PelyxMapPanelLayout::sideWidth(geometry.size.width, margin), std::nullopt)
                                    .frame({.maxHeight = isFull ? std::optional<double>(ui::infinity) : std::nullopt,
                                            .alignment = ui::Alignment::top})
                                    .padding(margin);
        return map.overlay(placed, ui::Alignment::topLeading);
    });
}

ui::View PelyxMapPanel::dockedForm(const ResolvedPelyxTheme& theme, bool reduceMotion) const {
    // Both values feed the layout closure and the animations below, so the two work from the same
    // state.
    const PelyxMapPanelDetent detent = detent_.get();
    const bool isPresented = isPresented_.get();
    const double margin = theme.spacing().xs;
    const double radius = theme.theme().radii.extraLarge;
    std::vector<ui::View> rows{
        pelyx_maps::panelGrabber(theme, detent_),
        pelyx_maps::panelHeader(title_, theme, {.showsCloseButton = isDismissable_}, isPresented_, detent_)
            .padding(ui::EdgeSet::bottom, margin)};
    if (detent != PelyxMapPanelDetent::peek)
        rows.push_back(
            content_.frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top}));
    // The stack grows to whatever room it is given, so the height set in the reader decides its
    // size. Clipping uses the surface's own radius, which keeps the content inside the rounded
    // corners.
    const ui::View panel =
        ui::VStack(ui::HorizontalAlignment::leading, 0, std::move(rows))
            .padding(ui::EdgeSet::horizontal, theme.spacing().md)
            .padding(ui::EdgeSet::bottom, margin)
            .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top})
            .clipShape(ui::RoundedRectangle(radius, ui::RoundedCornerStyle::continuous))
            .modifier(panelSurface(radius));
    const ui::Animation motion = theme.animation(PelyxMotionSpeed::standard, reduceMotion);
    // Equal minimum and maximum pin the height to the detent: a map 800 high with a margin of 8
    // gives 440 at half. Hiding the panel leaves an empty overlay but keeps the reader, so the
    // animations stay attached while the panel slides out and fades.
    return ui::GeometryReader([map = map_, panel, margin, detent, isPresented](const ui::GeometryProxy& geometry) {
               ui::View overlay;
               if (isPresented)
                   overlay =
                       panel
                           .frame({.minHeight = PelyxMapPanelLayout::dockedHeight(detent, geometry.size.height, margin),
                                   .maxHeight = PelyxMapPanelLayout::dockedHeight(detent, geometry.size.height, margin),
                                   .alignment = ui::Alignment::top})
                           .padding(margin)
                           .transition(ui::Transition::move(ui::Edge::bottom).combined(ui::Transition::opacity()));
               return map.overlay(overlay, ui::Alignment::bottom);
           })
        .animation(motion, detent)
        .animation(motion, isPresented);
}
