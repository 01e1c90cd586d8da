/*
 * Turns groups of actions into toolbar items. Construction only fixes each group's placement and
 * identity; the number of controls is settled later, in the group component's body, because the
 * environment can be read only through the context passed there. The modifier builds the same
 * toolbar from its stored groups.
 */
#include "DODivadNavigation/PelyxToolbar.h"

#include "DODivadNavigation/PelyxToolbarActionControls.h"
#include "DODivadNavigation/PelyxToolbarLayout.h"
#include "DODivadNavigation/internal/AdaptiveEnvironment.h"
#include "Platform/UI/Navigation/Toolbar.h"

namespace {

// One group's actions with the capacity its placement and environment give it.
struct PelyxToolbarGroupControls : ui::Component<PelyxToolbarGroupControls> {
    PelyxToolbarGroup group;

    ui::View body(ui::Context& cx) const {
        int capacity = 0;
        // With the capacity equal to the action count, PelyxToolbarLayout::split starts with no
        // overflow menu.
        if (isSecondary(group.placement))
            capacity = static_cast<int>(group.actions.size());
        else if (group.capacity)
            capacity = *group.capacity;
        else
            capacity = PelyxToolbarLayout::defaultCapacity({
                .isCompactWidth = navigation_internal::isCompactWidth(cx.environment()),
                .isAccessibilityTextSize = navigation_internal::isAccessibilityTextSize(cx.environment()),
            });
        return PelyxToolbarActionControls(group.actions, capacity);
    }
};

ui::View toolbarContent(const std::vector<PelyxToolbarGroup>& groups) {
    std::vector<ui::View> items;
    items.reserve(groups.size());
    for (const PelyxToolbarGroup& group : groups)
        items.push_back(ui::ToolbarItemGroup(toolbarItemPlacement(group.placement),
                                             ui::View(PelyxToolbarGroupControls{.group = group}).id(group.id())));
    return ui::Group(std::move(items));
}

}  // namespace

PelyxToolbar::PelyxToolbar(std::vector<PelyxToolbarGroup> groups) : ui::View(toolbarContent(groups)) {}

// Builds the toolbar from a copy of `groups`, which the const modifier keeps.
ui::View PelyxToolbarModifier::body(ui::Context&, ui::View content) const {
    return content.toolbar(PelyxToolbar(groups));
}

PelyxToolbarModifier pelyxToolbar(std::vector<PelyxToolbarGroup> groups) { return {.groups = std::move(groups)}; }
