/*
 * Turns the stored tabs, one for one and in order, into the platform's tab view, taking the tint
 * and the badge's locale from the context at each call of body.
 */
#include "DODivadNavigation/PelyxTabBarTabs.h"

#include "DODivadNavigation/PelyxTabBadgeFormatter.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/Navigation/TabView.h"

ui::View PelyxTabBarTabs::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const fnd::Locale& locale = cx.environment().platform().locale;
    std::vector<ui::Tab> shown;
    shown.reserve(tabs.size());
    // Fields are copied rather than moved: body is const, so the stored tabs stay intact for
    // another call.
    for (const Tab& tab : tabs)
        shown.push_back(ui::Tab{.title = tab.title,
                                .systemImage = tab.systemImage,
                                .value = tab.value,
                                .content = tab.content,
                                .badge = PelyxTabBadgeFormatter::text(tab.badge, locale),
                                .isSearch = tab.isSearch});
    return ui::View(ui::TabView(selection, std::move(shown)))
        .tabViewStyle(ui::TabViewStyle::sidebarAdaptable)
        .tint(theme.color(PelyxColorToken::primary));
}
