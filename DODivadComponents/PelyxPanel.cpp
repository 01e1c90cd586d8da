/*
 * Lays out a titled panel on a glass surface, with an optional close button and an optional resize
 * handle. The caller owns the size through a binding: the body reads and clamps it for the frame,
 * and the handle writes new values back, which come round again on the next draw. The only state
 * kept here is the size at the start of a drag. An absent size or close function removes the
 * matching controls altogether.
 */
#include "DODivadComponents/PelyxPanel.h"

#include "DODivadComponents/internal/PelyxIconOnlyButton.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Gesture.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"

namespace {

ui::View header(const PelyxPanel& panel, const ResolvedPelyxTheme& theme) {
    const PelyxSpacing& spacing = theme.spacing();
    // Without a close function an invisible strip 44 points high takes the button's place, so the
    // title row keeps its height.
    ui::View trailing =
        panel.onClose ? pelyx_components::iconOnlyButton(
                            {.label = PelyxL10n::Key::close, .side = 28, .circleOpacity = 0.1}, theme, panel.onClose)
                      : ui::Color::clear.frame(1, 44).accessibilityHidden(true);
    return ui::HStack(ui::VerticalAlignment::center, spacing.xs,
                      {
                          ui::View(panel.title)
                              .font(theme.font(PelyxTextRole::headline))
                              .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                              .lineLimit(2)
                              .accessibilityAddTraits(ui::AccessibilityTraits::isHeader),
                          ui::Spacer(spacing.xs),
                          trailing,
                      })
        .padding(
            ui::EdgeInsets{.top = spacing.xxs, .leading = spacing.md, .bottom = spacing.xxs, .trailing = spacing.xs});
}

// The bottom trailing handle that resizes the panel by pointer, keyboard and accessibility
// actions. Every write is the clamped result of the act, without an animation of its own.
ui::View resizeHandle(const PelyxPanel& panel, const ResolvedPelyxTheme& theme, ui::Context& cx) {
    // Dereferenced without a check, so call this only when the panel has a size, as the body does.
    const ui::Binding<ui::Size> size = *panel.size;
    const PelyxPanelSizeLimits limits = panel.limits;
    // Used only for the spoken value, which drops fractions: a width of 320.8 is read as 320. The
    // handlers below read the binding afresh, because it may have changed since this draw.
    const ui::Size current = limits.clamped(size.get());
    const double step = theme.spacing().md;
    const bool isRightToLeft = cx.environment().get<ui::LayoutDirectionKey>() == ui::LayoutDirection::rightToLeft;
    const ui::State<std::optional<ui::Size>> dragStart = cx.state<std::optional<ui::Size>>("dragStart", std::nullopt);

    const auto drag = ui::DragGesture(1)
                          .onChanged([=](const ui::DragValue& value) {
                              // The start is recorded once per drag, and each change applies the
                              // whole translation to it. Working from the size just written would
                              // count earlier movement again.
                              if (!dragStart.get()) dragStart.set(limits.clamped(size.get()));
                              // The layout direction is passed along because the trailing edge,
                              // where the handle sits, is on the left in right-to-left layouts.
                              size.set(limits.resized(*dragStart.get(), value.translation, isRightToLeft));
                          })
                          .onEnded([=](const ui::DragValue&) { dragStart.set(std::nullopt); });
    const auto move = [=](ui::MoveCommandDirection direction) {
        // Clamping before the step makes the first key press count even if the stored size is out
        // of range: with a maximum width of 600, a stored 900 and a step of 16, left gives 584.
        // Stepping from 900 would give 884, clamped back to 600 with no visible change.
        ui::Size next = limits.clamped(size.get());
        switch (direction) {
            case ui::MoveCommandDirection::up: next.height -= step; break;
            case ui::MoveCommandDirection::down: next.height += step; break;
            case ui::MoveCommandDirection::left: next.width -= step; break;
            case ui::MoveCommandDirection::right: next.width += step; break;
        }
        size.set(limits.clamped(next));
    };
    // An adjustment knows only more or less, so width and height change together by one step.
    const auto adjust = [=](ui::AccessibilityAdjustmentDirection direction) {
        const double change = direction == ui::AccessibilityAdjustmentDirection::increment ? step : -step;
        const ui::Size start = limits.clamped(size.get());
        size.set(limits.clamped({start.width + change, start.height + change}));
    };

    // The symbol's own accessibility is ignored, and the label, value and adjustable action set
    // here describe the handle instead.
    return ui::View(ui::Image::system("arrow.up.left.and.arrow.down.right"))
        .font(theme.font(PelyxTextRole::caption))
        .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
        .padding(theme.spacing().xs)
        .modifier(pelyxHitTarget())
        .gesture(drag)
        .focusable()
        .onMoveCommand(move)
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(PelyxL10n::string(PelyxL10n::Key::resizePanel))
        .accessibilityValue(PelyxL10n::format(
            PelyxL10n::Key::panelSize, {static_cast<long long>(current.width), static_cast<long long>(current.height)}))
        .accessibilityAdjustableAction(adjust);
}

}  // namespace

ui::View PelyxPanel::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const PelyxSpacing& spacing = theme.spacing();
    const ui::Shape shape = theme.shape(&PelyxRadii::large);

    ui::View column = ui::VStack(ui::HorizontalAlignment::leading, 0,
                                 {
                                     header(*this, theme),
                                     ui::Rectangle()
                                         .fill(theme.color(PelyxColorToken::textPrimary).opacity(0.12))
                                         .frame(std::nullopt, 1)
                                         .accessibilityHidden(true),
                                     ui::VStack(ui::HorizontalAlignment::leading, spacing.sm, {content})
                                         .font(theme.font(PelyxTextRole::body))
                                         .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                                         .padding(spacing.md),
                                 });
    // Only the shown size is clamped; drawing never writes to the binding, so an out-of-range
    // value stays stored until the handle is used. Without a size the column gets no fixed frame.
    if (size) {
        const ui::Size shown = limits.clamped(size->get());
        column = column.frame(shown.width, shown.height, ui::Alignment::topLeading);
    }
    // The surface follows the frame, so the glass covers the full panel size and not just the
    // content.
    ui::View panel = column.modifier(pelyxSurface(PelyxSurfaceStyle::standard(), shape));
    // As an overlay the handle lies above the glass and takes no room from the content.
    if (size) panel = panel.overlay(resizeHandle(*this, theme, cx), ui::Alignment::bottomTrailing);
    panel = panel.focusScope(cx.namespace_("panel")).focusSection();
    // The exit command runs the same function as the close button, and a panel that cannot be
    // closed attaches no handler for it.
    if (onClose) panel = panel.onExitCommand(onClose);
    return panel.accessibilityElement(ui::AccessibilityChildBehavior::contain).accessibilityLabel(title);
}
