/*
 * Builds a demo whose selected tab and pushed screens live in one navigation value, kept in the
 * component's state. The tab bar writes that value through its binding, deep links through follow,
 * and the change handler in body prunes it when the Inbox is shown or hidden. A link, from a
 * button of the Today tab or from onOpenURL, is parsed, matched by the router and checked by
 * destinationOf before it touches the state. The unread count and the Inbox toggle, edited on the
 * Today tab, feed the tab items and the Inbox's rows.
 */
#include "DODivadExamples/PelyxTabBarExample.h"

#include <cmath>
#include <optional>
#include <vector>

#include "DODivadExamples/PelyxExample.h"
#include "DODivadNavigation/PelyxTabBar.h"
#include "DODivadNavigation/PelyxTabRouter.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Url.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Containers/ContentUnavailableView.h"
#include "Platform/UI/Containers/List.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/Stepper.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/LocalizedFormat.h"
#include "Platform/UI/Navigation/NavigationLink.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxTabBarExample>);

namespace {

using DemoTab = PelyxTabBarExample::DemoTab;
using DemoRoute = PelyxTabBarExample::DemoRoute;
using NavigationState = PelyxTabBarExample::NavigationState;
using Router = PelyxTabRouter<DemoTab, DemoRoute>;

constexpr std::string_view auroraLink = "pelyxkit-demo://library/Aurora";
constexpr std::string_view tidesTrackLink = "pelyxkit-demo://library/Tides/4";
constexpr int tracksPerAlbum = 12;

// The names double as row identities and route names in libraryRoot, so each has to be distinct.
// They are built on the first call and live until the program ends, so the returned reference
// stays valid.
const std::vector<std::string>& albums() {
    static const std::vector<std::string> names{"Aurora", "Tides", "Quiet Hours", "Granite"};
    return names;
}

// Only links of the demo scheme are taken (in any letter case); the tab's route name is the
// host. The rest of a link names an album and, below it, a track; anything longer names
// nothing.
const Router& router() {
    static const Router shared = [] {
        std::unordered_map<std::string, DemoTab> tabs;
        // The raw values become the hosts the router knows, so renaming one changes the links that
        // reach its tab.
        for (const DemoTab tab : allCases<DemoTab>) tabs.emplace(std::string(rawValue(tab)), tab);
        return Router({"pelyxkit-demo"}, tabs,
                      [](const std::vector<std::string>& rest,
                         const std::vector<fnd::QueryItem>&) -> std::optional<std::vector<DemoRoute>> {
                          // An empty vector and nullopt mean different things: the first is a
                          // tab's root, the second refuses the link. For the link to track 4 of
                          // Tides the rest is “Tides” and “4”, which gives two routes with the
                          // track on top, so going back from it lands on the album.
                          switch (rest.size()) {
                              case 0: return std::vector<DemoRoute>{};
                              case 1: return std::vector<DemoRoute>{DemoRoute::album(rest[0])};
                              case 2:
                                  return std::vector<DemoRoute>{DemoRoute::album(rest[0]), DemoRoute::track(rest[1])};
                              default: return std::nullopt;
                          }
                      });
    }();
    return shared;
}

// Where a link leads, or nowhere. The router hands its path builder only the rest of the
// link, so the rule that only the Library has screens to push is kept here: a link to
// another tab may select it and return it to its root, nothing more.
std::optional<PelyxTabDestination<DemoTab, DemoRoute>> destinationOf(std::string_view link) {
    const auto url = fnd::Url::parse(link);
    if (!url.ok()) return std::nullopt;
    auto destination = router().route(url.value());
    // The path builder makes an album route out of a single extra segment, whatever the tab. With
    // the host search and the rest “Aurora” it has built one route by now, and the link is refused
    // here; with the host search alone the path is empty and the link passes.
    if (destination && destination->tab != DemoTab::library && !destination->path.empty()) return std::nullopt;
    return destination;
}

// Changes a copy and writes it back once, so the selected tab and its stack arrive in the state
// together. A link without a destination leaves the state as it was.
void follow(std::string_view link, const ui::State<NavigationState>& state) {
    const auto destination = destinationOf(link);
    if (!destination) return;
    NavigationState changed = state.get();
    changed.apply(*destination);
    state.set(changed);
}

// Has to name the same tabs as tabItems for the same flag: body draws the bar from that list and
// prunes the navigation value against this one. A tab added to one belongs in the other too.
std::vector<DemoTab> presentTabs(bool showsInbox) {
    std::vector<DemoTab> tabs{DemoTab::today, DemoTab::library};
    if (showsInbox) tabs.push_back(DemoTab::inbox);
    tabs.push_back(DemoTab::search);
    return tabs;
}

std::vector<PelyxTabItem<DemoTab>> tabItems(bool showsInbox, std::int64_t unread) {
    std::vector<PelyxTabItem<DemoTab>> items{{DemoTab::today, "Today", "sun.max"},
                                             {DemoTab::library, "Library", "square.stack"}};
    if (showsInbox) items.emplace_back(DemoTab::inbox, "Inbox", "tray", PelyxTabBadge::count(unread));
    items.push_back(PelyxTabItem<DemoTab>::search(DemoTab::search, "Search", "magnifyingglass"));
    return items;
}

ui::Text localized(const char* key) { return ui::Text(ui::LocalizedStringKey{key}); }

// Handles to the component's state, bundled so that the tab builder can capture them by copy; a
// copied handle still writes to the same state.
struct TabState {
    ui::State<NavigationState> navigation;
    ui::State<std::int64_t> unread;
    ui::State<bool> showsInbox;
};

ui::View todayRoot(const TabState& tabState) {
    const auto unread = tabState.unread;
    // The stepper edits a double while the count is an integer, so this binding converts both
    // ways. llround takes the nearest whole number, where a plain cast would turn 2.9999 into 2.
    // The stepper's range of 0 to 99 keeps the count fit for inboxRoot, which uses it as a number
    // of rows.
    const ui::Binding<double> unreadCount([unread] { return static_cast<double>(unread.get()); },
                                          [unread](const double& value) { unread.set(std::llround(value)); });
    const auto navigation = tabState.navigation;
    return ui::View(ui::List(ui::Group({
                        ui::Section(localized("Deep links"),
                                    ui::Group({
                                        ui::Button(localized("Open “Aurora” in Library"),
                                                   [navigation] { follow(auroraLink, navigation); }),
                                        ui::Button(localized("Open track 4 of “Tides”"),
                                                   [navigation] { follow(tidesTrackLink, navigation); }),
                                    })),
                        ui::Section(localized("Dynamic tabs"),
                                    ui::Group({
                                        ui::Toggle(localized("Show the Inbox tab"), tabState.showsInbox.binding()),
                                        ui::Stepper(ui::View(ui::localizedFormat(
                                                        "Unread: %lld", {static_cast<long long>(unread.get())})),
                                                    unreadCount, {0, 99}, 1),
                                    })),
                    })))
        .navigationTitle(localized("Today"));
}

// Each row carries its route wrapped in AnyHashable, which relies on the std::hash specialisation
// in the header. The route builder in body turns the route into a screen.
ui::View libraryRoot() {
    return ui::View(ui::List(ui::ForEach(
                        albums(), [](const std::string& name) { return name; },
                        [](const std::string& name) {
                            return ui::NavigationLink(name, ui::AnyHashable(DemoRoute::album(name)));
                        })))
        .navigationTitle(localized("Library"));
}

ui::View inboxRoot(std::int64_t unread) {
    // With no unread messages the list has no rows and the notice lies over it; otherwise the
    // overlay is an empty view.
    const ui::View emptyState =
        unread == 0 ? ui::View(ui::ContentUnavailableView(fnd::localized("No messages"), "tray")) : ui::View();
    return ui::View(ui::List(ui::ForEach::indices(static_cast<int>(unread),
                                                  [](int index) {
                                                      return ui::localizedFormat("Sample message %lld",
                                                                                 {static_cast<long long>(index + 1)});
                                                  })))
        .overlay(emptyState)
        .navigationTitle(localized("Inbox"));
}

ui::View searchRoot() {
    return ui::View(localized("Search results appear here.").foregroundStyle(ui::ShapeStyle::secondary))
        .navigationTitle(localized("Search"));
}

ui::View album(const std::string& name) {
    return ui::View(ui::List(ui::ForEach::indices(tracksPerAlbum,
                                                  [name](int index) {
                                                      const long long number = index + 1;
                                                      // The album's name goes into the track's text, so
                                                      // track 4 of two albums gives two unequal routes.
                                                      // Index 3 of Tides becomes “Tides · 4”.
                                                      return ui::NavigationLink(
                                                          ui::View(ui::localizedFormat("Track %lld", {number})),
                                                          ui::AnyHashable(
                                                              DemoRoute::track(name + " · " + std::to_string(number))));
                                                  })))
        .navigationTitle(ui::Text(name));
}

ui::View track(const std::string& text) {
    return ui::View(ui::Text(text).font(ui::Font::title2)).navigationTitle(localized("Now playing"));
}

}  // namespace

PelyxTabBarExample::PelyxTabBarExample() : state_(DemoTab::today), unread_(3), showsInbox_(true) {}

ui::View PelyxTabBarExample::body(ui::Context& cx) const {
    const TabState tabState{.navigation = cx.state("state", state_),
                            .unread = cx.state("unread", unread_),
                            .showsInbox = cx.state("showsInbox", showsInbox_)};
    const auto navigation = tabState.navigation;
    return ui::View(PelyxTabBar<DemoTab, DemoRoute>(
                        tabItems(tabState.showsInbox.get(), tabState.unread.get()), navigation.binding(),
                        PelyxTabBarMinimizeBehavior::onScrollDown,
                        [tabState](const DemoTab& tab) {
                            switch (tab) {
                                case DemoTab::today: return todayRoot(tabState);
                                case DemoTab::library: return libraryRoot();
                                case DemoTab::inbox: return inboxRoot(tabState.unread.get());
                                case DemoTab::search: return searchRoot();
                            }
                            return ui::View();
                        },
                        [](const DemoRoute& route) {
                            // Kind has two values, so whatever is not an album is shown as a
                            // track; a third kind would need a branch of its own.
                            return route.kind == DemoRoute::Kind::album ? album(route.name) : track(route.name);
                        }))
        .onOpenURL([navigation](const std::string& url) { follow(url, navigation); })
        .onChange<bool>(tabState.showsInbox.get(), [navigation](const bool&, const bool& showsInbox) {
            // Hiding the Inbox takes its item off the bar but leaves the navigation value alone,
            // so that value is pruned here against the tabs that remain: Today, Library and
            // Search. The flag comes from the handler's second argument, the new value.
            NavigationState pruned = navigation.get();
            pruned.prune(presentTabs(showsInbox), DemoTab::today);
            navigation.set(pruned);
        });
}
