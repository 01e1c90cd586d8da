#pragma once

#include <functional>
#include <vector>

#include "DODivadNavigation/PelyxTabBarTabs.h"
#include "DODivadNavigation/PelyxTabItem.h"
#include "DODivadNavigation/PelyxTabNavigationState.h"
#include "Platform/UI/HashableValue.h"
#include "Platform/UI/Navigation/NavigationStack.h"

// The kit's tab view: one tab per item, each hosting its own navigation stack whose path
// lives in the caller's PelyxTabNavigationState. Choosing a tab, pushing and popping inside
// a tab, and destinations applied to the state all go through that one binding, so a tab
// keeps its stack while another is shown, and a deep link switches tab and stack in one step.
// The tab bar never corrects the state: entries of tabs it does not show stay until the
// caller prunes them. PelyxTabBarTabs describes the look.
//
//   PelyxTabBar<Tab, Route>(tabs, state.binding(), PelyxTabBarMinimizeBehavior::automatic,
//       [](const Tab& tab) { return TabRoot{tab}; },
//       [](const Route& route) { return RouteScreen{route}; })
template <class Tab, class Element>
class PelyxTabBar : public ui::View {
public:
    using State = PelyxTabNavigationState<Tab, Element>;

    PelyxTabBar(std::vector<PelyxTabItem<Tab>> tabs, ui::Binding<State> state,
                PelyxTabBarMinimizeBehavior minimizeBehavior, std::function<ui::View(const Tab&)> root,
                std::function<ui::View(const Element&)> destination, ui::View bottomAccessory = ui::View())
        : ui::View(makeTabs(std::move(tabs), std::move(state), minimizeBehavior, root, destination,
                            std::move(bottomAccessory))) {}

private:
    static PelyxTabBarTabs makeTabs(std::vector<PelyxTabItem<Tab>> items, ui::Binding<State> state,
                                    PelyxTabBarMinimizeBehavior minimizeBehavior,
                                    const std::function<ui::View(const Tab&)>& root,
                                    const std::function<ui::View(const Element&)>& destination, ui::View accessory) {
        PelyxTabBarTabs tabs{
            .tabs = {},
            .selection = ui::Binding<ui::AnyHashable>([state] { return ui::AnyHashable(state.get().selection); },
                                                      [state](const ui::AnyHashable& value) {
                                                          std::optional<Tab> tab = ui::hashableValue<Tab>(value);
                                                          if (!tab) return;
                                                          State changed = state.get();
                                                          changed.selection = std::move(*tab);
                                                          state.set(changed);
                                                      }),
            .minimizeBehavior = minimizeBehavior,
            .accessory = std::move(accessory)};
        tabs.tabs.reserve(items.size());
        for (PelyxTabItem<Tab>& item : items) {
            const Tab id = item.id();
            ui::Binding<std::vector<Element>> path([state, id] { return state.get().path(id); },
                                                   [state, id](const std::vector<Element>& elements) {
                                                       State changed = state.get();
                                                       changed.setPath(elements, id);
                                                       state.set(changed);
                                                   });
            ui::View screen = root ? root(id) : ui::View();
            if (destination) screen = screen.template navigationDestination<Element>(destination);
            tabs.tabs.push_back({.value = ui::AnyHashable(id),
                                 .title = std::move(item.title),
                                 .systemImage = std::move(item.systemImage),
                                 .badge = std::move(item.badge),
                                 .isSearch = item.isSearch,
                                 .content = ui::NavigationStack(path, screen)});
        }
        return tabs;
    }
};
