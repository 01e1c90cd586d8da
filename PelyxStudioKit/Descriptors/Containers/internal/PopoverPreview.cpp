/*
 * Shows a rent card whose info button opens the kit's real popover, together with an inline
 * drawing of that popover that is visible without a tap. Title and message feed both, while the
 * presentation state drives the real one alone. The drawing sits over the card with its arrow up,
 * or above the card with its arrow down. Its outline comes from a custom shape that computes body
 * and arrow from the bounds it is given.
 */
#include "PelyxStudioKit/Descriptors/Containers/internal/PopoverPreview.h"

#include <array>

#include "DODivadComponents/PelyxCard.h"
#include "DODivadComponents/PelyxIconButton.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Descriptors/Containers/internal/ContainerPresentations.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewSceneStyle.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace popover_preview {
namespace {

// Shared by the drawing's padding and the bubble path. The two must agree, or the text would run
// into the arrow's strip or leave a gap beside it.
constexpr double arrowHeight = 10;

// One line of the rent breakdown. The label also serves as the row's identity in the list, so
// labels have to differ from each other, in translation as well.
struct PriceRow {
    std::string label;   // looked up
    std::string amount;  // shown as written
};

// The amounts add up to the total written on the card: 1,280 + 95 + 45 + 30 = 1,450. Change one
// and the total in body must follow.
std::vector<PriceRow> priceRows() {
    return {{StudioL10n::text("Base rent"), "1,280 $"},
            {StudioL10n::text("Heating"), "95 $"},
            {StudioL10n::text("Internet"), "45 $"},
            {StudioL10n::text("Parking"), "30 $"}};
}

struct PopoverPreview : ui::Component<PopoverPreview> {
    std::string title;
    std::string message;
    std::optional<ui::Edge> arrowEdge;
    PelyxPopoverAdaptation adaptation = PelyxPopoverAdaptation::automatic;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        const auto isPresented = cx.state<bool>("isPresented", false);
        // True for an explicit bottom edge only. An absent edge, or a leading or trailing one, is
        // drawn with the arrow on top, although the real popover still receives the edge
        // unchanged.
        const bool arrowPointsDown = arrowEdge == ui::Edge::bottom;

        // The fallback text gives the button a label even when the title is empty.
        const ui::View trigger = ui::View(PelyxIconButton{
            .systemImage = "info",
            .label = ui::Text(title.empty() ? StudioL10n::text("Price details") : title),
            .size = PelyxControlSize::small,
            .action = [isPresented] { isPresented.set(true); },
        });
        // Holds the message without the title, because the title is handed to the presentation
        // separately; the inline drawing has to set both itself.
        const ui::View popoverContent =
            ui::Text(message).padding().frame({.minWidth = 220, .alignment = ui::Alignment::leading});
        ui::View card = ui::View(PelyxCard{
            .content =
                ui::VStack(ui::HorizontalAlignment::leading, 0,
                           {
                               ui::HStack(ui::VerticalAlignment::center,
                                          {
                                              ui::VStack(ui::HorizontalAlignment::leading, 2,
                                                         {
                                                             previewEyebrow(ui::Text(StudioL10n::text("Monthly rent"))),
                                                             ui::Text("1,450 $").font(
                                                                 theme.font(PelyxTextRole::title).monospacedDigit()),
                                                         }),
                                              ui::Spacer(),
                                              presentingPopover(trigger, isPresented.binding(), title, arrowEdge,
                                                                adaptation, popoverContent),
                                          })
                                   .padding(ui::EdgeSet::bottom, 12),
                               ui::ForEach(priceRows(), &PriceRow::label,
                                           [theme](const PriceRow& row) { return priceRow(theme, row); }),
                           })
                    .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading}),
        });
        // An overlay leaves the card's size alone, so the bubble covers part of the price rows
        // instead of pushing them down. The offset places its top 58 points below the card's top
        // edge.
        if (!arrowPointsDown)
            card = card.overlay(drawnPopover(theme, ui::Edge::top).padding(ui::EdgeSet::trailing, 8).offset(0, 58),
                                ui::Alignment::topTrailing);
        // The negative spacing lets a bubble above the card overlap it by 6 points, so the arrow
        // reaches into the card. With the arrow on top, the card stands alone in this stack.
        return ui::VStack(
                   ui::HorizontalAlignment::trailing, -6,
                   {
                       ui::when(
                           arrowPointsDown,
                           [&] {
                               // Raised because the card comes later in the stack and would
                               // otherwise be drawn over the arrow's tip.
                               return drawnPopover(theme, ui::Edge::bottom).padding(ui::EdgeSet::trailing, 8).zIndex(1);
                           }),
                       card,
                   })
            .frame({.maxWidth = 380});
    }

    // The hairline lies above the row, so the first row is also parted from the total, and no line
    // follows the last one.
    static ui::View priceRow(const ResolvedPelyxTheme& theme, const PriceRow& row) {
        return ui::VStack(
            ui::HorizontalAlignment::leading, 0,
            {
                PreviewHairline{},
                ui::HStack(ui::VerticalAlignment::center,
                           {
                               ui::Text(row.label).foregroundStyle(theme.color(PelyxColorToken::textSecondary)),
                               ui::Spacer(),
                               ui::Text(row.amount).monospacedDigit(),
                           })
                    .font(theme.font(PelyxTextRole::callout))
                    .padding(ui::EdgeSet::vertical, 11),
            });
    }

    // The surface shape spans the whole padded box, arrow included. The extra padding on the
    // arrow's side therefore keeps the text inside the body. With an inset of 30 and the 8 points
    // of trailing padding added by body, the arrow's tip lies 38 points from the card's trailing
    // edge.
    ui::View drawnPopover(const ResolvedPelyxTheme& theme, ui::Edge arrowEdge) const {
        return ui::VStack(ui::HorizontalAlignment::leading, 4,
                          {
                              ui::when(!title.empty(),
                                       [&] { return ui::Text(title).font(theme.font(PelyxTextRole::headline)); }),
                              ui::Text(message).font(theme.font(PelyxTextRole::callout)),
                          })
            .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
            .frame({.maxWidth = 236, .alignment = ui::Alignment::leading})
            .padding(ui::EdgeSet::horizontal, 16)
            .padding(ui::EdgeSet::vertical, 14)
            .padding(arrowEdge == ui::Edge::top ? ui::EdgeSet::top : ui::EdgeSet::bottom, arrowHeight)
            .modifier(pelyxSurface(PelyxSurfaceStyle::standard(), popoverBubble(arrowEdge, 30)))
            .accessibilityElement(ui::AccessibilityChildBehavior::combine)
            .accessibilityLabel(StudioL10n::text("Inline drawing of the popover"));
    }

    bool operator==(const PopoverPreview&) const = default;
};

// Builds a rounded body and an arrow as two subpaths. For bounds of 268 by 100 at the origin, a
// top arrow and an inset of 30, the body runs from y 10 to 100, the tip is at x 238, and the
// arrow's foot spans x 225 to 251 at y 11. The bounds must be taller than the arrow, which the
// padding in drawnPopover ensures.
ui::Path bubblePath(const ui::Rect& bounds, ui::Edge arrowEdge, double arrowInset) {
    // Any edge other than top is handled as bottom, matching the choice of padding in
    // drawnPopover.
    const bool arrowOnTop = arrowEdge == ui::Edge::top;
    const ui::Rect body{bounds.minX(), arrowOnTop ? bounds.minY() + arrowHeight : bounds.minY(), bounds.width(),
                        bounds.height() - arrowHeight};
    ui::Path path;
    path.addRoundedRect(body, 20, ui::RoundedCornerStyle::continuous);
    const double tip = bounds.maxX() - arrowInset;
    // The arrow overlaps the body by a point so no seam shows where they meet.
    const double base = arrowOnTop ? body.minY() + 1 : body.maxY() - 1;
    const double point = arrowOnTop ? bounds.minY() + 1 : bounds.maxY() - 1;
    // The control point lies half a point outside the bounds, yet the curve stays inside: with a
    // top arrow at y 0 it starts and ends at 1, is pulled towards -0.5 and peaks at 0.25.
    const double control = arrowOnTop ? bounds.minY() - 0.5 : bounds.maxY() + 0.5;
    path.moveTo({tip - 13, base});
    path.lineTo({tip - 2, point});
    path.quadCurveTo({tip + 2, point}, {tip, control});
    path.lineTo({tip + 13, base});
    path.closeSubpath();
    return path;
}

}  // namespace
}  // namespace popover_preview

ui::Shape popoverBubble(ui::Edge arrowEdge, double arrowInset) {
    using namespace popover_preview;
    // Both values are captured by copy, so the shape can compute its path after this call has
    // returned, for whatever bounds it is then given.
    return ui::Shape::custom(
        [arrowEdge, arrowInset](const ui::Rect& bounds) { return bubblePath(bounds, arrowEdge, arrowInset); },
        arrowEdge == ui::Edge::top ? "popoverBubble(top)" : "popoverBubble(bottom)");
}

ui::View popoverPreview(const std::string& title, const std::string& message, std::optional<ui::Edge> arrowEdge,
                        PelyxPopoverAdaptation adaptation) {
    // The popover starts closed, since its presentation state is created in body and not passed in
    // here.
    return popover_preview::PopoverPreview{
        .title = title, .message = message, .arrowEdge = arrowEdge, .adaptation = adaptation};
}
