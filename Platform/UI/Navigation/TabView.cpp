/*
 * Shows one of several tabs together with the buttons that choose it, in a bar above the content
 * or in a sidebar beside it. The chosen position is read from the caller's selection when given,
 * otherwise from the component's own state, and a button press writes back to the same place.
 * Contents of all tabs are part of each build, with the ones not chosen hidden, so switching does
 * not remove them. The style arrives through the environment, but a compact window gets the bar
 * whatever the style says.
 */
#include "Platform/UI/Navigation/TabView.h"

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Extension/ShownWhen.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Look/AccessibilityControl.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace ui {

namespace {

struct TabViewStyleKey {
    using Value = TabViewStyle;
    // Automatic leads to the bar, as body() tests for sidebarAdaptable alone.
    static Value defaultValue() { return TabViewStyle::automatic; }
};

// A missing badge and an empty one both give an empty view. The minimum size keeps short badges
// round: a text 4 points wide with 5 on each side makes 14, which is widened to 16.
View badgeView(const Tab& tab) {
    if (!tab.badge || tab.badge->empty()) return View();
    return Text(*tab.badge)
        .font(Font::caption2.bold())
        .foregroundStyle(Color::white)
        .padding(EdgeSet::horizontal, 5)
        .frame({.minWidth = 16, .minHeight = 16})
        .background(Color::red, Capsule());
}

// A tab in the bar: symbol over title, raised while chosen.
struct TabBarItemStyle : ButtonStyle {
    explicit TabBarItemStyle(bool isSelected) : isSelected(isSelected) {}
    bool isSelected;
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override {
        const controls::ControlPalette& palette = controls::controlPalette(cx.environment());
        const RoundedRectangle shape(6, RoundedCornerStyle::continuous);
        // The chosen tab gets the raised knob even while pressed; the pressed fill is for the
        // others.
        View knob = isSelected ? View(shape.fill(palette.selectedSegment).shadow(palette.bezelShadow, 1, 0, 0.5))
                               : View(shape.fill(configuration.isPressed ? palette.track : Color::clear));
        // The tint reads on the white knob of the light look; the grey knob of the dark look takes the label colour.
        const bool isDark = cx.environment().platform().colorScheme == ColorScheme::dark;
        const ShapeStyle selectedLabel = isDark ? ShapeStyle(palette.label) : ShapeStyle::tint;
        return configuration.label.foregroundStyle(isSelected ? selectedLabel : ShapeStyle(palette.label))
            .padding(EdgeSet::horizontal, 12)
            .padding(EdgeSet::vertical, 4)
            .background(knob)
            .contentShape(Rectangle());
    }
};

// A tab in the sidebar: a row, highlighted while chosen.
struct TabSidebarRowStyle : ButtonStyle {
    // The row's style is made anew with each build, so the flag is simply fixed at construction.
    explicit TabSidebarRowStyle(bool isSelected) : isSelected(isSelected) {}
    bool isSelected;
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override {
        const controls::ControlPalette& palette = controls::controlPalette(cx.environment());
        const RoundedRectangle shape(6, RoundedCornerStyle::continuous);
        // Being chosen wins over being pressed. A press on another row shows the same colour at
        // half strength, as a hint of what the release will do.
        const Color fill = isSelected                ? palette.track
                           : configuration.isPressed ? palette.track.opacity(0.5)
                                                     : Color::clear;
        return configuration.label.foregroundStyle(palette.label)
            .padding(EdgeSet::horizontal, 8)
            .frame({.maxWidth = infinity, .minHeight = 28, .alignment = Alignment::leading})
            .background(shape.fill(fill))
            .contentShape(Rectangle());
    }
};

struct TabViewBody : Component<TabViewBody> {
    std::optional<detail::TabSelection> selection;
    std::vector<Tab> tabs;

    View body(Context& cx) const {
        const EnvironmentValues& environment = cx.environment();
        // The first tab is just the starting value; later passes read what was stored. The check
        // for an empty list is needed because front() on an empty vector is undefined.
        auto own = cx.state<AnyHashable>("selection", tabs.empty() ? AnyHashable() : tabs.front().value);
        // Stays empty when no tab matches the selection. Then no content is shown and no button is
        // marked, rather than falling back to the first tab.
        std::optional<std::size_t> chosen;
        if (selection) {
            chosen = selection->selectedIndex(tabs);
        } else {
            for (std::size_t i = 0; i < tabs.size(); ++i)
                if (tabs[i].value == own.get()) chosen = i;
        }
        // Holds copies of the selection and the state handle, so the buttons can call it after
        // body() has returned.
        auto choose = [selection = selection, own](const Tab& tab) {
            if (selection)
                selection->select(tab);
            else
                own.set(tab.value);
        };
        std::vector<View> contents;
        // An empty `chosen` compares unequal to each index. The id ties a tab's content to its
        // value rather than to its position in the list.
        for (std::size_t i = 0; i < tabs.size(); ++i)
            contents.push_back(detail::shownWhen(tabs[i].content, chosen == i).id(tabs[i].value));
        View content =
            ZStack(Alignment::topLeading, std::move(contents)).frame({.maxWidth = infinity, .maxHeight = infinity});

        // Anything other than compact counts as regular here, including a size class that was not
        // set.
        const bool isRegular = environment.platform().horizontalSizeClass != UserInterfaceSizeClass::compact;
        if (environment.get<TabViewStyleKey>() == TabViewStyle::sidebarAdaptable && isRegular)
            return HStack(VerticalAlignment::top, 0, {sidebar(chosen, choose), Divider(), content});
        return VStack(HorizontalAlignment::center, 0, {bar(chosen, choose), Divider(), content});
    }

    // `i` is a position in the full list of tabs. In the sidebar the badge sits at the end of the
    // row, pushed there by the spacer; in the bar it is an overlay moved 10 points out and 6 up,
    // so it takes no room and does not shift the title.
    View tabButton(std::size_t i, bool isSelected, const std::function<void(const Tab&)>& choose,
                   bool isInSidebar) const {
        const Tab& tab = tabs[i];
        View icon = Image::system(tab.systemImage).accessibilityHidden(true);
        View label = isInSidebar
                         ? View(HStack(VerticalAlignment::center, 8,
                                       {icon.frame(18, std::nullopt), Text(tab.title), Spacer(0), badgeView(tab)}))
                         : View(VStack(HorizontalAlignment::center, 2, {icon, Text(tab.title).font(Font::caption)})
                                    .overlay(badgeView(tab).offset(10, -6), Alignment::topTrailing));
        // The tab is copied into the action, because `tab` refers into this component's own list.
        View button = Button(label, [choose, tab] { choose(tab); });
        button = isInSidebar ? button.buttonStyle(TabSidebarRowStyle(isSelected))
                             : button.buttonStyle(TabBarItemStyle(isSelected));
        // The title alone becomes the label, and a badge is reported as the value, so its text is
        // not mixed into the tab's name.
        button = button.accessibilityLabel(tab.title);
        if (tab.badge && !tab.badge->empty()) button = button.accessibilityValue(*tab.badge);
        return isSelected ? button.accessibilityAddTraits(AccessibilityTraits::isSelected) : button;
    }

    // Picks either the search tabs or the others, but keeps their positions in the full list. With
    // a search tab in the middle of three, the ordinary pass uses 0 and 2, and the comparison with
    // `chosen` still holds.
    std::vector<View> tabButtons(std::optional<std::size_t> chosen, const std::function<void(const Tab&)>& choose,
                                 bool isInSidebar, bool isSearch) const {
        std::vector<View> buttons;
        for (std::size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i].isSearch == isSearch) buttons.push_back(tabButton(i, chosen == i, choose, isInSidebar));
        return buttons;
    }

    View bar(std::optional<std::size_t> chosen, const std::function<void(const Tab&)>& choose) const {
        // The spacers on both sides of the ordinary tabs push them towards the middle and the
        // search tabs to the trailing end.
        std::vector<View> row{Spacer()};
        for (View& button : tabButtons(chosen, choose, false, false)) row.push_back(button);
        row.push_back(Spacer());
        for (View& button : tabButtons(chosen, choose, false, true)) row.push_back(button);
        View tabsRow = HStack(VerticalAlignment::center, 4, std::move(row))
                           .padding(EdgeSet::horizontal, 12)
                           .padding(EdgeSet::vertical, 4);
        return controls::accessibilityControl(tabsRow, AccessibilityRole::tabGroup, AccessibilityChildBehavior::contain)
            .accessibilityAddTraits(AccessibilityTraits::isTabBar);
    }

    View sidebar(std::optional<std::size_t> chosen, const std::function<void(const Tab&)>& choose) const {
        // Search tabs come first here, at the top of the list, while the bar puts them last.
        std::vector<View> rows = tabButtons(chosen, choose, true, true);
        for (View& button : tabButtons(chosen, choose, true, false)) rows.push_back(button);
        View list = VStack(HorizontalAlignment::leading, 2, std::move(rows))
                        .padding(10)
                        .frame({.maxHeight = infinity, .alignment = Alignment::top});
        // The width is fixed at 200 points and the height is left open, so the rows stay at the
        // top of a column as tall as the view.
        return controls::accessibilityControl(list.frame(200, std::nullopt), AccessibilityRole::tabGroup,
                                              AccessibilityChildBehavior::contain);
    }
};

}  // namespace

namespace detail {
View tabView(std::optional<TabSelection> selection, std::vector<Tab> tabs) {
    return TabViewBody{.selection = std::move(selection), .tabs = std::move(tabs)};
}
}  // namespace detail

// Without a selection, TabViewBody keeps the choice in its own state.
TabView::TabView(std::vector<Tab> tabs) : View(detail::tabView(std::nullopt, std::move(tabs))) {}

// Set in the environment, so it reaches tab views inside `content` as well as `content` itself.
View applyTabViewStyle(const View& content, TabViewStyle style) { return content.environment<TabViewStyleKey>(style); }

}  // namespace ui
