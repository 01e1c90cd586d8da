/*
 * Puts a title, subtitle and toolbar actions on a screen and, for the component, wraps that screen
 * in a navigation stack. Both constructors end in one stored configuration, which body hands to
 * the modifier, so a stack's root and a screen already inside a stack get their bar from the same
 * code. The modifier decorates the content in steps: title, subtitle, toolbar groups, then the
 * tint around them all.
 */
#include "DODivadNavigation/PelyxNavigationBar.h"

#include "DODivadNavigation/PelyxNavigationBarLayout.h"
#include "DODivadNavigation/PelyxToolbarActionControls.h"
#include "DODivadNavigation/internal/AdaptiveEnvironment.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Navigation/Toolbar.h"

PelyxNavigationBar::PelyxNavigationBar(const ui::LocalizedStringKey& title, const PelyxNavigationBarOptions& options,
                                       ui::View content, std::optional<ui::Binding<PelyxNavigationPath>> path)
    : PelyxNavigationBar(options.configuration(title), std::move(content), std::move(path)) {}

PelyxNavigationBar::PelyxNavigationBar(PelyxNavigationBarConfiguration configuration, ui::View content,
                                       std::optional<ui::Binding<PelyxNavigationPath>> path)
    : configuration(std::move(configuration)), path(std::move(path)), content(std::move(content)) {}

ui::View PelyxNavigationBar::body(ui::Context&) const {
    // The bar goes on the root screen, inside the stack; a screen pushed later needs the modifier
    // itself.
    ui::View root = content.modifier(pelyxNavigationBar(configuration));
    if (path) return ui::NavigationStack(*path, root);
    return ui::NavigationStack(root);
}

ui::View PelyxNavigationBarModifier::body(ui::Context& cx, ui::View content) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    ui::View screen = content.navigationTitle(configuration.title);
    if (configuration.subtitle) screen = screen.navigationSubtitle(*configuration.subtitle);
    std::vector<ui::View> groups;
    if (!configuration.leading.empty())
        groups.push_back(ui::ToolbarItemGroup(ui::ToolbarItemPlacement::navigation,
                                              PelyxToolbarActionControls(configuration.leading, 1)));
    if (!configuration.trailing.empty()) {
        // Worked out anew on each pass from the environment. In a compact width at a normal text
        // size it is 2, and as the overflow menu takes a place, three actions show as one button
        // plus the menu.
        const int capacity = PelyxNavigationBarLayout::trailingCapacity({
            .isCompactWidth = navigation_internal::isCompactWidth(cx.environment()),
            .isAccessibilityTextSize = navigation_internal::isAccessibilityTextSize(cx.environment()),
        });
        groups.push_back(ui::ToolbarItemGroup(ui::ToolbarItemPlacement::primaryAction,
                                              PelyxToolbarActionControls(configuration.trailing, capacity)));
    }
    // With no actions at either end the screen gets no toolbar at all, not an empty one.
    if (!groups.empty()) screen = screen.toolbar(ui::Group(std::move(groups)));
    return screen.tint(theme.color(PelyxColorToken::primary));
}

PelyxNavigationBarModifier pelyxNavigationBar(PelyxNavigationBarConfiguration configuration) {
    return {.configuration = std::move(configuration)};
}

PelyxNavigationBarModifier pelyxNavigationBar(const ui::LocalizedStringKey& title,
                                              const PelyxNavigationBarOptions& options) {
    return {.configuration = options.configuration(title)};
}
