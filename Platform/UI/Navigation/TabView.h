#pragma once

// ui::TabView: content switched by tabs, each with a title, a symbol and an optional badge.
//
//   ui::TabView(model.sectionBinding(), {
//       ui::Tab{.title = "Catalogue", .systemImage = "square.grid.2x2", .value = StudioSection::catalog, .content = catalogStack},
//       ui::Tab{.title = "Inbox", .systemImage = "tray", .value = 2, .content = inbox, .badge = "12"},
//   }).tabViewStyle(ui::TabViewStyle::sidebarAdaptable)
//
// Choosing a tab writes its value to the selection (the caller's binding, or the view's own
// state starting at the first tab); the tab whose value equals the selection is shown (none
// when no value matches). Every tab's content stays alive with its state while another is
// shown. The tabs sit in a bar above the content, or, with the sidebar-adaptable style in a
// regular-width window, in a sidebar beside it; a search tab sits at the trailing end of the
// bar (the top of the sidebar). Tabs are buttons with the selected trait on the chosen one,
// in a tab group; a badge is part of the tab's value.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/HashableValue.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/View.h"

namespace ui {

enum class TabViewStyle : std::uint8_t { automatic, sidebarAdaptable, tabBarOnly };

struct Tab {
    std::string title;
    std::string systemImage;
    AnyHashable value;
    View content;
    std::optional<std::string> badge;  // shown as written; none or empty: no badge
    bool isSearch = false;
};

namespace detail {
struct TabSelection {
    std::function<std::optional<std::size_t>(const std::vector<Tab>&)> selectedIndex;
    std::function<void(const Tab&)> select;
};
View tabView(std::optional<TabSelection> selection, std::vector<Tab> tabs);
}  // namespace detail

class TabView : public View {
public:
    explicit TabView(std::vector<Tab> tabs);
    template <class T>
    TabView(Binding<T> selection, std::vector<Tab> tabs)
        : View(detail::tabView(
              detail::TabSelection{[selection](const std::vector<Tab>& all) -> std::optional<std::size_t> {
                                       const AnyHashable current(selection.get());
                                       for (std::size_t i = 0; i < all.size(); ++i)
                                           if (all[i].value == current) return i;
                                       return std::nullopt;
                                   },
                                   [selection](const Tab& tab) {
                                       if (auto value = hashableValue<T>(tab.value)) selection.set(*value);
                                   }},
              std::move(tabs))) {}
};

View applyTabViewStyle(const View& content, TabViewStyle style);

}  // namespace ui
