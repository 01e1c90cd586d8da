/*
 * Builds one static picture from sample data: four component windows in two columns, with four
 * breadcrumb bars below them, over a colourful backdrop. Small builders each return one component,
 * window() frames them, and navigationSheet() stacks the result at the fixed sheet size.
 * Selections and paths are constant bindings and the actions do nothing, so drawing the sheet
 * needs no outside state and gives the same content each time.
 */
#include "NavigationSheet.h"

#include "DODivadNavigation/PelyxBreadcrumb.h"
#include "DODivadNavigation/PelyxNavigationBar.h"
#include "DODivadNavigation/PelyxSidebar.h"
#include "DODivadNavigation/PelyxTabBar.h"
#include "DODivadNavigation/PelyxToolbar.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Gradient.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Navigation/NavigationLink.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace navigation_sheet {

namespace {

constexpr double margin = 32;
constexpr double gutter = 24;
// Two columns share what the margins and the gutter leave: (1280 - 64 - 24) / 2 = 596 points.
// Changing the sheet width therefore resizes the windows as well.
constexpr double windowWidth = (sheetSize.width - 2 * margin - gutter) / 2;

// Saturated colour fields, so the breadcrumbs' glass shows what it blurs.
ui::View backdrop() {
    const ui::LinearGradient wash{
        ui::Gradient::evenlySpaced({ui::Color::fromHex(0x5B7CFA), ui::Color::fromHex(0x4FD1C5),
                                    ui::Color::fromHex(0xFFB457), ui::Color::fromHex(0xFF6B9A)}),
        ui::UnitPoint::topLeading, ui::UnitPoint::bottomTrailing};
    // A translucent circle of diameter `side`, centred on (x, y) in the sheet's coordinates.
    const auto blob = [](std::uint32_t rgb, double side, double x, double y) {
        return ui::Circle().fill(ui::Color::fromHex(rgb, 0.85)).frame(side, side).position(x, y);
    };
    // Later entries draw on top, so the wash comes first. The circles sit low because the windows
    // end at 32 + 230 + 24 + 300 = 586 points and the breadcrumbs follow below that.
    return ui::ZStack({ui::Rectangle().fill(wash), blob(0x8B5CF6, 300, 300, 690), blob(0xF43F5E, 260, 1000, 720),
                       blob(0xFACC15, 200, 650, 760)});
}

// A component in a small window: the window background, rounded corners and a soft shadow.
ui::View window(ui::View content, double height) {
    const ui::RoundedRectangle corners(12, ui::RoundedCornerStyle::continuous);
    // The order matters: the background is added before the clip so that its corners are rounded
    // too, and the shadow comes after the clip, which would otherwise cut it off.
    return content.frame(windowWidth, height)
        .background(ui::Color::windowBackground)
        .clipShape(corners)
        .shadow(ui::Color(0, 0, 0, 0.25), 14, 0, 6);
}

// Turns title and symbol pairs into actions with empty handlers. The title doubles as the id, so
// titles within one list should differ. Priority, role and enabled state keep their defaults until
// the caller changes them.
std::vector<PelyxToolbarAction> actions(std::initializer_list<std::pair<const char*, const char*>> titlesAndSymbols) {
    std::vector<PelyxToolbarAction> result;
    for (const auto& [title, symbol] : titlesAndSymbols) result.emplace_back(title, title, symbol, [] {});
    return result;
}

ui::View navigationBar() {
    std::vector<PelyxToolbarAction> trailing = actions({{"New note", "square.and.pencil"},
                                                        {"Share", "square.and.arrow.up"},
                                                        {"Flag", "flag"},
                                                        {"Delete all", "trash"},
                                                        {"Archive", "archivebox"}});
    // Raises one action and lowers another to show the ranking. With a capacity of 4, New note
    // (high), Share and Flag keep their buttons, while Delete all and Archive go into the menu.
    // Archive ranks above Delete all, yet the menu lists it second because input order is kept.
    trailing[0].priority = PelyxToolbarActionPriority::high;
    trailing[3].role = ui::ButtonRole::destructive;
    trailing[3].priority = PelyxToolbarActionPriority::low;
    ui::View notes = ui::VStack(ui::HorizontalAlignment::leading, 10,
                                {ui::Text("Quarterly review").font(ui::Font::headline),
                                 ui::Text("Trip to Lisbon").font(ui::Font::headline),
                                 ui::Text("Reading list").font(ui::Font::headline), ui::Spacer()})
                         .padding(16)
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading});
    // The bar gets the notes as its content and no path, unlike a screen whose owner wants to
    // drive the navigation itself.
    return PelyxNavigationBar(ui::LocalizedStringKey{"Notes"},
                              {.subtitle = ui::LocalizedStringKey{"3 notes"},
                               .leading = actions({{"Sort", "arrow.up.arrow.down"}}),
                               .trailing = trailing},
                              notes);
}

ui::View toolbarPage() {
    std::vector<PelyxToolbarAction> group = actions({{"Share", "square.and.arrow.up"},
                                                     {"Pin", "pin"},
                                                     {"Duplicate", "plus.square.on.square"},
                                                     {"Archive", "archivebox"},
                                                     {"Delete", "trash"}});
    // With the capacity of 3 given below, two actions keep buttons beside the menu: Share by its
    // priority and Pin as the earliest normal one. Duplicate, Archive and Delete overflow, so the
    // menu also shows a destructive, disabled entry.
    group[0].priority = PelyxToolbarActionPriority::high;
    group[4].role = ui::ButtonRole::destructive;
    group[4].isEnabled = false;
    ui::View page = ui::VStack(ui::HorizontalAlignment::leading, 8,
                               {ui::Text("Winter service on the harbour line").font(ui::Font::title),
                                ui::Text("From December the first ferry leaves at 6:10 and the last one at 23:40.")
                                    .foregroundStyle(ui::ShapeStyle::secondary),
                                ui::Spacer()})
                        .padding(16)
                        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading});
    // The title and the toolbar are attached to the page inside the stack, because the stack shows
    // what its current page declares. The leading group passes no capacity and falls back to the
    // default; its single action fits either way.
    return ui::NavigationStack(
        page.navigationTitle("Document")
            .modifier(pelyxToolbar({PelyxToolbarGroup("document", PelyxToolbarPlacement::trailing, 3, group),
                                    PelyxToolbarGroup("back", PelyxToolbarPlacement::leading, std::nullopt,
                                                      actions({{"Library", "books.vertical"}}))})));
}

ui::View tabBar() {
    using State = PelyxTabNavigationState<std::string, std::string>;
    // Covers the tab variants in one bar: plain, badged with a four-digit count, and the search
    // tab built by its own factory.
    const std::vector<PelyxTabItem<std::string>> tabs{
        {"today", "Today", "sun.max"},
        {"inbox", "Inbox", "tray", PelyxTabBadge::count(1200)},
        {"library", "Library", "square.stack"},
        PelyxTabItem<std::string>::search("search", "Search", "magnifyingglass"),
    };
    // Selects the library tab with one episode already in its path, so the second builder below
    // supplies the visible page, not the first. The binding is constant, so taps cannot move the
    // picture away from this state.
    const auto state = ui::Binding<State>::constant(State("library", {{"library", {"A ferry timetable in winter"}}}));
    return PelyxTabBar<std::string, std::string>(
        tabs, state, PelyxTabBarMinimizeBehavior::automatic,
        [](const std::string& tab) {
            // The root page of a tab. The link's value is a std::string, the same type as the path
            // elements, and the title is the tab's id, not its label.
            return ui::VStack({ui::NavigationLink("The shape of quiet rooms", ui::AnyHashable(std::string("quiet"))),
                               ui::Spacer()})
                .navigationTitle(tab);
        },
        [](const std::string& episode) {
            return ui::VStack(
                       ui::HorizontalAlignment::leading, 8,
                       {ui::Text(episode).font(ui::Font::title2),
                        ui::Text("Harbour Transit · 28 min").foregroundStyle(ui::ShapeStyle::secondary), ui::Spacer()})
                .padding(16)
                .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading});
        });
}

ui::View sidebar() {
    using Item = PelyxSidebarItem<std::string>;
    using Section = PelyxSidebarSection<std::string>;
    // Mixes items with and without a count, since Sent and Travel leave it out, to show both row
    // forms.
    const std::vector<Section> sections{
        Section("mailboxes", "Mailboxes",
                {Item("inbox", "Inbox", "tray", 12), Item("drafts", "Drafts", "doc", 2),
                 Item("sent", "Sent", "paperplane")}),
        Section("labels", "Labels", {Item("travel", "Travel", "airplane"), Item("receipts", "Receipts", "receipt", 4)}),
    };
    return PelyxSidebar<std::string>(ui::LocalizedStringKey{"Mail"}, sections,
                                     ui::Binding<std::optional<std::string>>::constant(std::string("inbox")),
                                     [](const std::optional<std::string>& id) {
                                         // The detail text is the same for any selection; only the
                                         // title follows the id. With the constant selection it
                                         // reads "inbox", and "Mail" would appear if nothing were
                                         // selected.
                                         return ui::VStack(
                                                    ui::HorizontalAlignment::leading, 6,
                                                    {ui::Text("Revised floor plans").font(ui::Font::headline),
                                                     ui::Text("The mezzanine moves forty centimetres to the east.")
                                                         .foregroundStyle(ui::ShapeStyle::secondary),
                                                     ui::Spacer()})
                                             .padding(16)
                                             .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
                                             .navigationTitle(id.value_or("Mail"));
                                     });
}

ui::View breadcrumbs() {
    std::vector<PelyxBreadcrumbItem<int>> items;
    const char* titles[] = {"Home", "Projects", "2026", "Client workshop", "Archive", "Photos"};
    // The bound equals the number of titles, so keep the two in step. Only the root level gets a
    // symbol.
    for (int level = 0; level < 6; ++level)
        items.emplace_back(level, titles[level], level == 0 ? std::optional<std::string>("house") : std::nullopt);
    // Makes a leading-aligned bar whose width is capped when `width` is set and otherwise
    // unlimited. The items are captured by reference, which holds because the lambda is called
    // only before this function returns.
    const auto crumb = [&items](int maxVisible, std::optional<double> width) {
        return ui::HStack({ui::View(PelyxBreadcrumb<int>(items, maxVisible, [](const int&) {}))
                               .frame({.maxWidth = width, .alignment = ui::Alignment::leading}),
                           ui::Spacer()});
    };
    // From top to bottom: all six crumbs, then Home, a menu for two hidden levels and the last
    // three, then the same limit of four squeezed into 260 and 130 points, where the width decides
    // how many more crumbs collapse.
    return ui::VStack(ui::HorizontalAlignment::leading, 14,
                      {crumb(6, std::nullopt), crumb(4, std::nullopt), crumb(4, 260), crumb(4, 130)});
}

}  // namespace

// Both columns use window heights of 230 and 300, so their rows line up across the gutter.
ui::View navigationSheet() {
    ui::View left =
        ui::VStack(ui::HorizontalAlignment::leading, gutter, {window(navigationBar(), 230), window(tabBar(), 300)});
    ui::View right =
        ui::VStack(ui::HorizontalAlignment::leading, gutter, {window(toolbarPage(), 230), window(sidebar(), 300)});
    // The frame fills the sheet and pins the content to its top leading corner; without it the
    // stack below would centre the smaller content. Across, the two windows, gutter and margins
    // add up to 2 * 596 + 24 + 64 = 1280.
    ui::View content =
        ui::VStack(ui::HorizontalAlignment::leading, gutter,
                   {ui::HStack(ui::VerticalAlignment::top, gutter, {left, right}), breadcrumbs()})
            .padding(margin)
            .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading});
    return ui::ZStack({backdrop(), content}).frame(sheetSize.width, sheetSize.height);
}

}  // namespace navigation_sheet
