/*
 * Resolves one gap from the theme, stacks the buttons with it along the chosen axis, and wraps the
 * stack in a glass group.
 */
#include "DODivadComponents/PelyxButtonGroup.h"

#include "DODivadEffects/PelyxGroup.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Stacks.h"

ui::View PelyxButtonGroup::body(ui::Context& cx) const {
    // The stack and the glass group share this gap.
    const double gap = PelyxThemed::resolve(cx).spacing().value(spacing);
    const ui::View stack = axis == ui::Axis::vertical
                               ? ui::View(ui::VStack(ui::HorizontalAlignment::center, gap, {content}))
                               : ui::View(ui::HStack(ui::VerticalAlignment::center, gap, {content}));
    return PelyxGroup(gap, stack)
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityLabel(accessibilityLabel.value_or(ui::Text("")));
}
