/*
 * Draws a simplified app window that shows where a tab bar, toolbar, sidebar or navigation bar
 * sits, chosen by componentID. The body resolves the theme into four colours once and passes them
 * to the drawing functions, whose results it stacks from top to bottom. The page card grows to
 * fill the space it is given, which leaves the bars at the window's edge. Bars and panels get
 * their surface from one shared helper. The symbols are plain images without actions.
 */
#include "PelyxStudioKit/Views/Preview/NavigationSchematic.h"

#include <array>

#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

namespace {

// Filled by position in body, and all four members have the same type, so a changed order here
// would compile and swap colours silently.
struct SchematicColors {
    ui::Color textPrimary, textSecondary, primary, surface;
};

// Serves both as the filled shape of the text bars and as the outline of the glass bars.
const ui::Capsule capsule(ui::RoundedCornerStyle::continuous);

ui::View onGlass(const ui::View& view, const ui::Shape& shape) {
    return view.modifier(pelyxSurface(PelyxSurfaceStyle::standard(), shape));
}

// Stands in for a line of text, so the drawing needs no words and nothing to translate.
ui::View bar(const ui::Color& color, double width, double height) { return capsule.fill(color).frame(width, height); }

// The window's content: a title and three lines of text on a card.
ui::View pageCard(const SchematicColors& colors) {
    const ui::Color line = colors.textSecondary.opacity(0.45);
    // The first bar is taller and darker, as a title; the last is cut to 120 against 200, like the
    // end of a paragraph. The spacer takes the height left over and keeps the bars at the top.
    return ui::VStack(ui::HorizontalAlignment::leading, 10,
                      {bar(colors.textPrimary, 110, 12), bar(line, 200, 7), bar(line, 200, 7), bar(line, 120, 7),
                       ui::Spacer(0)})
        .padding(18)
        .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading})
        .background(ui::RoundedRectangle(18, ui::RoundedCornerStyle::continuous).fill(colors.surface.opacity(0.92)))
        .padding(18);
}

ui::View floatingTabBar(const SchematicColors& colors) {
    constexpr std::array<const char*, 4> symbols{"house.fill", "tray.full", "books.vertical", "person"};
    std::vector<ui::View> items;
    // The index is needed because the first item is drawn as the selected tab, in the primary
    // colour. The unlimited width of each item shares the bar out evenly among the four.
    for (std::size_t index = 0; index < symbols.size(); ++index)
        items.push_back(ui::Image::system(symbols[index])
                            .font(ui::Font::title3)
                            .foregroundStyle(index == 0 ? colors.primary : colors.textSecondary)
                            .frame({.maxWidth = ui::infinity, .minHeight = 52}));
    // The order of paddings matters: the 10 points are applied before the surface and widen the
    // glass around the items, while the 28 and 18 come after it and hold the bar away from the
    // window's edges.
    return onGlass(ui::HStack(ui::VerticalAlignment::center, 0, std::move(items)).padding(ui::EdgeSet::horizontal, 10),
                   capsule)
        .padding(ui::EdgeSet::horizontal, 28)
        .padding(ui::EdgeSet::bottom, 18);
}

ui::View floatingToolbar(const SchematicColors& colors) {
    std::vector<ui::View> items;
    for (const char* symbol : {"square.and.pencil", "folder", "square.and.arrow.up", "ellipsis"})
        items.push_back(ui::Image::system(symbol).font(ui::Font::title3).foregroundStyle(colors.textPrimary));
    // Unlike the tab bar's items, these have no unlimited width, so the capsule is only as wide as
    // its icons, the gaps of 22 and the 26 points at each side.
    return onGlass(ui::HStack(ui::VerticalAlignment::center, 22, std::move(items))
                       .padding(ui::EdgeSet::horizontal, 26)
                       .frame({.minHeight = 52}),
                   capsule)
        .padding(ui::EdgeSet::bottom, 18);
}

ui::View sidebarRow(const SchematicColors& colors, const char* symbol, int position) {
    // Position 0 is drawn as the selected row, with a tinted background; the others get a clear
    // one, so all rows keep the same build. Position 1 has a shorter bar, 50 instead of 64, so the
    // names do not look identical.
    return ui::HStack(ui::VerticalAlignment::center, 8,
                      {ui::Image::system(symbol).frame(20, std::nullopt),
                       bar(colors.textPrimary.opacity(0.5), position == 1 ? 50 : 64, 7), ui::Spacer(0)})
        .font(ui::Font::subheadline)
        .foregroundStyle(colors.textPrimary)
        .padding(ui::EdgeSet::horizontal, 10)
        .frame(std::nullopt, 34)
        .background(ui::RoundedRectangle(10, ui::RoundedCornerStyle::continuous)
                        .fill(position == 0 ? colors.primary.opacity(0.22) : ui::Color::clear));
}

ui::View sidebarDrawing(const SchematicColors& colors) {
    std::vector<ui::View> rows;
    int position = 0;
    for (const char* symbol : {"tray", "paperplane", "archivebox", "trash"})
        rows.push_back(sidebarRow(colors, symbol, position++));
    // Takes the rest of the panel's height, so the four rows stay together at the top.
    rows.push_back(ui::Spacer(0));
    // The width of 150 is set after the padding, so the rows have 150 - 2 × 12 = 126 points.
    ui::View panel =
        onGlass(ui::VStack(ui::HorizontalAlignment::leading, 10, std::move(rows)).padding(12).frame(150, std::nullopt),
                ui::RoundedRectangle(22, ui::RoundedCornerStyle::continuous));
    // The card stands beside the panel here, which is why body adds no page card of its own for
    // the sidebar.
    return ui::HStack(ui::VerticalAlignment::center, 12, {panel, pageCard(colors)}).padding(18);
}

ui::View navigationBarDrawing(const SchematicColors& colors) {
    // The circle's 46 points match the height of the actions capsule, so the two line up across
    // the bar.
    ui::View back = onGlass(ui::Image::system("chevron.left").font(ui::Font::headline).frame(46, 46), ui::Circle());
    ui::View actions = onGlass(ui::HStack(ui::VerticalAlignment::center, 18,
                                          {ui::Image::system("square.and.arrow.up"), ui::Image::system("ellipsis")})
                                   .font(ui::Font::headline)
                                   .padding(ui::EdgeSet::horizontal, 18)
                                   .frame(std::nullopt, 46),
                               capsule);
    // The icons set no colour themselves and take this one from the stack; the spacer pushes the
    // two groups to opposite edges.
    return ui::HStack(ui::VerticalAlignment::center, {back, ui::Spacer(), actions})
        .foregroundStyle(colors.textPrimary)
        .padding(ui::EdgeSet::horizontal, 22)
        .padding(ui::EdgeSet::top, 18);
}

}  // namespace

ui::View NavigationSchematic::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const SchematicColors colors{theme.color(PelyxColorToken::textPrimary), theme.color(PelyxColorToken::textSecondary),
                                 theme.color(PelyxColorToken::primary), theme.color(PelyxColorToken::surface)};
    std::vector<ui::View> rows;
    // The order of the rows places the bar: after the card it lies at the bottom, before it at the
    // top. An id that matches none of the three gets the navigation bar, so the drawing is not
    // empty.
    if (componentID == "pelyx-tab-bar")
        rows = {pageCard(colors), floatingTabBar(colors)};
    else if (componentID == "pelyx-toolbar")
        rows = {pageCard(colors), floatingToolbar(colors)};
    else if (componentID == "pelyx-sidebar")
        rows = {sidebarDrawing(colors)};
    else
        rows = {navigationBarDrawing(colors), pageCard(colors)};
    // No spacing between the rows, because each drawing already brings its own padding.
    return ui::VStack(ui::HorizontalAlignment::center, 0, std::move(rows))
        .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity});
}
