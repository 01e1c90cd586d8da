#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"
#include "DODivadNavigation/PelyxTabNavigationState.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The kit's tab bar with a navigation stack per tab: Today, Library, Inbox (which can be
// hidden and carries the unread count as its badge) and Search; albums and tracks pushed on
// the Library's own stack; and deep links such as "pelyxkit-demo://library/Tides/4" that
// select a tab and set its stack, whether the application is asked to open them or a button
// of the Today tab follows one.
class PelyxTabBarExample : public ui::Component<PelyxTabBarExample> {
public:
    static constexpr std::string_view id = "pelyx-tab-bar";

    // The tabs, in the order the bar shows them.
    enum class DemoTab { today, library, inbox, search };

    // A screen pushed onto a tab's stack: an album by name, or a track by its text.
    struct DemoRoute {
        enum class Kind { album, track };
        Kind kind;
        std::string name;

        static DemoRoute album(std::string name) { return {Kind::album, std::move(name)}; }
        static DemoRoute track(std::string text) { return {Kind::track, std::move(text)}; }
        friend bool operator==(const DemoRoute&, const DemoRoute&) = default;
    };

    using NavigationState = PelyxTabNavigationState<DemoTab, DemoRoute>;

    // Today selected with every tab at its root, three unread messages, the Inbox shown.
    PelyxTabBarExample();

    ui::View body(ui::Context& cx) const;

private:
    NavigationState state_;
    std::int64_t unread_;
    bool showsInbox_;
};

// The tabs' raw values are their route names in deep links.
template <>
struct PelyxRawEnumTraits<PelyxTabBarExample::DemoTab> {
    static constexpr std::array<std::string_view, 4> rawValues{"today", "library", "inbox", "search"};
};

template <>
struct std::hash<PelyxTabBarExample::DemoRoute> {
    std::size_t operator()(const PelyxTabBarExample::DemoRoute& route) const noexcept {
        return std::hash<std::string>{}(route.name) * 31 + static_cast<std::size_t>(route.kind);
    }
};
