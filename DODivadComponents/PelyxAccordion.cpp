/*
 * Draws the sections as a column of disclosure groups and turns the user's opening or closing of
 * one into a new set for the caller's binding. The body reads and normalises the bound set once
 * per pass, and the rows take both their shown state and their next set from that snapshot. A
 * change shows up when the body runs again with the updated binding. The style matters at the end,
 * where the finished column is returned bare or placed on a surface.
 */
#include "DODivadComponents/PelyxAccordion.h"

#include "DODivadComponents/PelyxAccordionReducer.h"
#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Controls/DisclosureGroup.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Transaction.h"

namespace {

using IDSet = std::unordered_set<ui::AnyHashable>;

// Opening or closing a section: the next set from the shown one, written inside a transaction
// that animates with the theme's standard spring, or not at all under Reduce Motion.
ui::Binding<bool> rowBinding(const ui::AnyHashable& id, const IDSet& open, const ui::Binding<IDSet>& expanded,
                             PelyxAccordionMode mode, const ResolvedPelyxTheme& theme, bool reduceMotion) {
    // Reduce Motion both leaves out the animation and sets disablesAnimations. The setter captures
    // the transaction by value, so the choice is fixed when the row is built.
    ui::Transaction transaction(
        reduceMotion ? std::nullopt : std::optional(theme.animation(PelyxMotionSpeed::standard, reduceMotion)));
    transaction.disablesAnimations = reduceMotion;
    // The getter answers from the captured snapshot, not the live binding. With {a} open, opening
    // b writes {b} in single mode and {a, b} in multiple mode.
    return ui::Binding<bool>([id, open] { return open.contains(id); },
                             [id, open, expanded, mode, transaction](bool isExpanded) {
                                 IDSet next = PelyxAccordionReducer::set(id, isExpanded, open, mode);
                                 ui::withTransaction(transaction, [&] { expanded.set(next); });
                             });
}

}  // namespace

ui::View PelyxAccordion::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool reduceMotion = PelyxAccessibility::resolve(cx).reduceMotion;
    const PelyxSpacing spacing = theme.spacing();

    // Display order matters here: for sections a, b, c and a bound set {c, b, x}, single mode
    // shows b alone.
    std::vector<ui::AnyHashable> ids;
    for (const Section& section : sections) ids.push_back(section.id);
    // The identifier type is spelled out because it cannot be deduced through the conversion from
    // vector to span.
    const IDSet open = PelyxAccordionReducer::normalize<ui::AnyHashable>(expanded.get(), ids, mode);
    // The empty fallback is never compared, since without sections no row is built.
    const ui::AnyHashable lastId = ids.empty() ? ui::AnyHashable() : ids.back();

    // The rows are built after this body returns: the closure keeps copies of what it needs.
    ui::View rows = ui::ForEach(
        sections, &Section::id,
        [theme, spacing, open, lastId, expanded = expanded, mode = mode, reduceMotion](const Section& section) {
            ui::View label = section.label.font(theme.font(PelyxTextRole::headline))
                                 .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                                 .frame({.minHeight = 28});
            ui::View content = section.content.font(theme.font(PelyxTextRole::callout))
                                   .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
                                   .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
                                   .padding(ui::EdgeInsets{.top = spacing.xxs, .bottom = spacing.xs});
            return ui::VStack(
                ui::HorizontalAlignment::leading, 0,
                {
                    ui::View(ui::DisclosureGroup(
                                 label, rowBinding(section.id, open, expanded, mode, theme, reduceMotion), content))
                        .padding(ui::EdgeSet::vertical, spacing.sm),
                    ui::when(!(section.id == lastId),
                             [&theme] {
                                 // The line is decoration, so assistive technologies skip it.
                                 return ui::Rectangle()
                                     .fill(theme.color(PelyxColorToken::separator).opacity(0.7))
                                     .frame(std::nullopt, 1)
                                     .accessibilityHidden(true);
                             }),
                });
        });
    ui::View stack =
        ui::VStack(ui::HorizontalAlignment::leading, 0, {rows}).tint(theme.color(PelyxColorToken::textSecondary));
    if (style == PelyxAccordionStyle::plain) return stack;
    // The padding comes before the surface, so the surface also covers the inset; the other way
    // round, the inset would lie outside it.
    return stack.padding(ui::EdgeSet::horizontal, spacing.md)
        .padding(ui::EdgeSet::vertical, spacing.xxs)
        .modifier(pelyxOpaqueSurface(theme.shape(&PelyxRadii::large)));
}
