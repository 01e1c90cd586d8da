/*
 * Builds two fixed sample screens out of real views, for the frame benchmarks to draw. Small
 * builders each return one panel, and the two functions at the end stack those panels over a
 * gradient, one as a still screen and one with the content in a scroll view under glass bars. All
 * variety comes from loop indices and modulo arithmetic, with no clock, random source or changing
 * state, so repeated calls describe the same screen and timings stay comparable. Changing a count
 * or a modifier here changes the workload, and with it the numbers the benchmarks report.
 */
#include "bench/Render/TypicalScreen.h"

#include <string>
#include <vector>

#include "Platform/UI/UI.h"

namespace render::bench {
namespace {

using ui::Color;

// The sidebar picks from these with index % 8, so the divisor has to follow the number of names.
const char* const sectionSymbols[] = {"house",        "star",     "folder", "gearshape",
                                      "paintpalette", "doc.text", "bell",   "person"};

// Has to stay the first thing both screens draw. The moving-backdrop benchmark takes the first
// operation of the display list, expects a filled path with gradient stops and recolours its first
// stop each frame; if something else came first, it would skip the change without a word and
// measure a still background.
ui::View backdrop() {
    return ui::Rectangle().fill(ui::LinearGradient{
        ui::Gradient::evenlySpaced({Color::fromHex(0xFF7A59), Color::fromHex(0x8C5CFF), Color::fromHex(0x2BC6B4)}),
        ui::UnitPoint::topLeading, ui::UnitPoint::bottomTrailing});
}

ui::View sidebar() {
    std::vector<ui::View> rows;
    // Twenty-four rows go through the eight symbols three times. The count in the badge wraps at
    // 40, so row 6 shows 42 % 40 = 2. Only the third row has a visible highlight; the others get a
    // clear background, which keeps the same modifiers on every row.
    for (int index = 0; index < 24; ++index) {
        rows.push_back(ui::HStack(8, {ui::Image::system(sectionSymbols[index % 8]).foregroundStyle(Color::accentColor),
                                      ui::Text("Section " + std::to_string(index + 1)).lineLimit(1).layoutPriority(1),
                                      ui::Spacer(),
                                      ui::Text(std::to_string(index * 7 % 40))
                                          .font(ui::Font::caption)
                                          .foregroundStyle(ui::ShapeStyle::secondary)
                                          .padding(ui::EdgeInsets{0, 5, 0, 5})
                                          .background(Color::white.opacity(0.35), ui::Capsule())})
                           .padding(ui::EdgeInsets{5, 10, 5, 10})
                           .background(index == 2 ? Color::accentColor.opacity(0.18) : Color::clear,
                                       ui::RoundedRectangle(8, ui::RoundedCornerStyle::continuous)));
    }
    // Equal minimum and maximum widths pin the panel at 230 points, while the unlimited height
    // lets it fill the window. The top alignment keeps the rows at the upper edge when the panel
    // is taller than they are. The glass comes last so that it covers the whole stretched frame
    // and not just the rows.
    return ui::VStack(ui::HorizontalAlignment::leading, 2, std::move(rows))
        .padding(10)
        .frame({.minWidth = 230, .maxWidth = 230, .maxHeight = ui::infinity, .alignment = ui::Alignment::top})
        .glassEffect(ui::Glass::regular(), ui::RoundedRectangle(18, ui::RoundedCornerStyle::continuous));
}

// Grid, list and columns as a segmented row, the first chosen.
ui::View viewSwitcher() {
    std::vector<ui::View> segments;
    for (const char* title : {"Grid", "List", "Columns"}) {
        // True only on the first pass, before anything has been pushed, so "Grid" is the chosen
        // segment.
        const bool isChosen = segments.empty();
        segments.push_back(ui::Text(title)
                               .font(ui::Font::callout)
                               .padding(ui::EdgeInsets{3, 10, 3, 10})
                               .background(isChosen ? Color::white.opacity(0.8) : Color::clear, ui::Capsule()));
    }
    return ui::HStack(2, std::move(segments)).padding(2).background(Color::black.opacity(0.06), ui::Capsule());
}

ui::View toolbar() {
    std::vector<ui::View> buttons;
    for (const char* symbol : {"square.and.arrow.up", "plus", "trash"}) {
        // The frame comes before the glass, so the circle is 34 points across whatever the size of
        // the symbol inside it.
        buttons.push_back(
            ui::Image::system(symbol).frame(34, 34).glassEffect(ui::Glass::regular().interactive(), ui::Circle()));
    }
    // The spacer after the title pushes the switcher, search field and buttons to the trailing
    // end; the one inside the search field keeps its symbol and text at the leading end of the 220
    // points. The buttons sit 6 points apart in a container with a spacing of 12, close enough for
    // their glass to melt together.
    return ui::HStack(
        12, {
                ui::Text("Components").font(ui::Font::title2),
                ui::Spacer(),
                viewSwitcher(),
                ui::HStack(6, {ui::Image::system("magnifyingglass").foregroundStyle(ui::ShapeStyle::secondary),
                               ui::Text("Search").foregroundStyle(ui::ShapeStyle::tertiary), ui::Spacer()})
                    .padding(ui::EdgeInsets{7, 12, 7, 12})
                    .frame(220, std::nullopt)
                    .glassEffect(ui::Glass::regular(), ui::Capsule()),
                ui::GlassEffectContainer(12, ui::HStack(6, std::move(buttons))),
            });
}

ui::View swatch(int index) {
    // Runs from 0 to 23/24 and starts again every 24 tiles. The fill below mixes it so that each
    // channel stays between 0 and 1: tile 12 has 0.5 and becomes (0.75, 0.5, 0.65).
    const double hue = double(index % 24) / 24;
    const auto shape = ui::RoundedRectangle(4, ui::RoundedCornerStyle::continuous);
    std::vector<ui::View> marks = {
        shape.strokeBorder(Color::white.opacity(0.6), 1),
        ui::Image::system(index % 5 == 0 ? "star.fill" : "circle").font(ui::Font::system(7))};
    if (index % 2 == 0) {
        // The order matters: the dot is sized to 3 points first, then placed in a frame that grows
        // to the whole tile, whose alignment carries it to the top trailing corner. Without the
        // growing frame it would sit in the middle of the stack with the other marks.
        marks.push_back(
            ui::Circle()
                .fill(Color::white)
                .frame(3, 3)
                .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topTrailing})
                .padding(2));
    }
    // The marks are an overlay, so they take their space from the shape and do not enlarge the 20
    // by 14 tile. The caption cycles from 100 to 900, and fixedSize keeps it at its natural width
    // instead of letting the narrow column shorten it.
    return ui::VStack(1, {
                             shape.fill(Color(0.5 + 0.5 * hue, 0.3 + 0.4 * (1 - hue), 0.9 - 0.5 * hue))
                                 .overlay(ui::ZStack(std::move(marks)))
                                 .frame(20, 14),
                             ui::Text(std::to_string(100 * (index % 9 + 1)))
                                 .font(ui::Font::system(8))
                                 .foregroundStyle(ui::ShapeStyle::secondary)
                                 .fixedSize(),
                         });
}

ui::View swatches() {
    std::vector<ui::View> rows;
    for (int row = 0; row < 12; ++row) {
        std::vector<ui::View> tiles;
        for (int column = 0; column < 22; ++column) {
            // Numbers run on from row to row, from 0 to 11 * 22 + 21 = 263. As 22 is even, a
            // tile's parity is that of its column, so the corner dots line up in every other
            // column.
            tiles.push_back(swatch(row * 22 + column));
        }
        rows.push_back(ui::HStack(4, std::move(tiles)));
    }
    // Held at its natural size, the grid does not give way when the table beside it asks for room.
    return ui::VStack(ui::HorizontalAlignment::leading, 6, std::move(rows)).fixedSize();
}

// Five small stars, the first few filled.
ui::View rating(int seed) {
    std::vector<ui::View> stars;
    for (int index = 0; index < 5; ++index) {
        // Between two and five stars are filled: seed 0 gives 2, seed 3 gives 5, and seed 4 starts
        // over at 2.
        const bool isFilled = index < 2 + seed % 4;
        stars.push_back(ui::Image::system(isFilled ? "star.fill" : "star")
                            .font(ui::Font::system(8))
                            .foregroundStyle(isFilled ? Color::orange : Color::gray));
    }
    return ui::HStack(1, std::move(stars));
}

ui::View table() {
    std::vector<ui::View> rows;
    // The symbols and badges repeat with periods of 2, 3 and 4, so their combination returns after
    // 12 rows. The dot's colour moves by 0.04 a row and reaches red 0.9 and blue 0.3 at row 15;
    // many more rows would take the channels out of the 0 to 1 range.
    for (int index = 0; index < 16; ++index) {
        rows.push_back(
            ui::HStack(10,
                       {
                           ui::Image::system(index % 3 == 0 ? "checkmark.circle.fill" : "circle")
                               .foregroundStyle(index % 3 == 0 ? Color::green : Color::gray),
                           ui::Circle().fill(Color(0.3 + 0.04 * index, 0.5, 0.9 - 0.04 * index)).frame(8, 8),
                           ui::Text("Pelyx" + std::to_string(index)).font(ui::Font::body.monospaced()).lineLimit(1),
                           ui::Spacer(),
                           rating(index),
                           ui::Text(index % 2 == 0 ? "Stable" : "Beta")
                               .font(ui::Font::caption)
                               .padding(ui::EdgeInsets{2, 6, 2, 6})
                               .background(Color::accentColor.opacity(0.15), ui::Capsule()),
                           ui::Text(std::to_string(12 + index) + " KB")
                               .foregroundStyle(ui::ShapeStyle::secondary)
                               .monospacedDigit(),
                           ui::Image::system(index % 4 == 0 ? "arrow.down.circle" : "checkmark")
                               .foregroundStyle(ui::ShapeStyle::secondary),
                           ui::Image::system("chevron.forward").foregroundStyle(ui::ShapeStyle::tertiary),
                       })
                .padding(ui::EdgeInsets{4, 8, 4, 8})
                .overlay(ui::Rectangle().fill(Color::white.opacity(0.5)).frame(std::nullopt, 1), ui::Alignment::bottom)
                .background(index % 2 == 0 ? Color::white.opacity(0.5) : Color::white.opacity(0.3)));
    }
    // The row backgrounds are square and touch each other, so the outer corners are rounded by
    // clipping the whole stack once.
    return ui::VStack(0, std::move(rows)).clipShape(ui::RoundedRectangle(10, ui::RoundedCornerStyle::continuous));
}

// A small bar chart of recent activity.
ui::View bars(int seed) {
    std::vector<ui::View> columns;
    for (int index = 0; index < 60; ++index) {
        // Heights lie between 3 and 19, which fits the 20-point frame below. Bar 5 with seed 1
        // gives (35 + 13) % 17 = 14, so it is 17 points high; the seed shifts the pattern so that
        // the cards do not all show the same chart.
        const double height = 3 + double((index * 7 + seed * 13) % 17);
        columns.push_back(ui::Capsule().fill(Color::accentColor.opacity(0.35 + 0.03 * (index % 10))).frame(2, height));
    }
    // Bottom alignment in both the stack and the frame stands the bars on one common line. Sixty
    // bars of 2 points and 59 gaps of 1.5 make the chart 208.5 points wide.
    return ui::HStack(ui::VerticalAlignment::bottom, 1.5, std::move(columns))
        .frame(std::nullopt, 20, ui::Alignment::bottomLeading);
}

// Two weeks of activity as two rows of small squares.
ui::View heatStrip(int seed) {
    std::vector<ui::View> rows;
    for (int row = 0; row < 2; ++row) {
        std::vector<ui::View> days;
        for (int day = 0; day < 10; ++day) {
            // One of six levels from 0 to 1. Row 1, day 1 with seed 1 gives (5 + 3 + 7) % 6 = 3, a
            // level of 0.6 and an opacity of 0.15 + 0.42 = 0.57.
            const double level = double((day * 5 + row * 3 + seed * 7) % 6) / 5;
            days.push_back(ui::RoundedRectangle(1.5).fill(Color::accentColor.opacity(0.15 + 0.7 * level)).frame(6, 6));
        }
        rows.push_back(ui::HStack(2, std::move(days)));
    }
    return ui::VStack(2, std::move(rows));
}

// The index must be 0 to 3: it picks from the two four-entry arrays without a check, and also
// seeds the bars and the heat strip.
ui::View card(int index) {
    const char* titles[] = {"Buttons", "Sliders", "Charts", "Maps"};
    const char* symbols[] = {"button.programmable", "slider.horizontal.3", "chart.bar", "map"};
    // The spacer takes up whatever height is left within the fixed 130 points, so the chart and
    // the last line rest at the bottom. A minimum width of 0 with no upper limit lets the four
    // cards of a row divide its width between them instead of insisting on the width of their
    // text.
    return ui::VStack(ui::HorizontalAlignment::leading, 6,
                      {
                          ui::HStack(6, {ui::Image::system(symbols[index]).foregroundStyle(Color::accentColor),
                                         ui::Text(titles[index]).font(ui::Font::headline)}),
                          ui::Text("Glass surfaces, tinted controls and typography tuned for the desktop.")
                              .font(ui::Font::callout)
                              .foregroundStyle(ui::ShapeStyle::secondary)
                              .lineLimit(2),
                          ui::Spacer(),
                          bars(index),
                          ui::HStack(4, {ui::Image::system("star.fill").foregroundStyle(Color::yellow),
                                         ui::Text(std::to_string(4 + index) + ".9").font(ui::Font::caption),
                                         ui::Spacer(), heatStrip(index)}),
                      })
        .padding(14)
        .frame({.minWidth = 0,
                .maxWidth = ui::infinity,
                .minHeight = 130,
                .maxHeight = 130,
                .alignment = ui::Alignment::topLeading})
        .glassEffect(ui::Glass::regular(), ui::RoundedRectangle(16, ui::RoundedCornerStyle::continuous))
        .shadow(Color::black.opacity(0.08), 6, 0, 3);
}

// Recent jobs in three columns of rows: a symbol, a title over a detail line, a progress
// bar, its percentage and a state badge.
ui::View activity() {
    constexpr int rowsPerColumn = 3;
    const char* states[] = {"Queued", "Running", "Done"};
    const char* symbols[] = {
        "arrow.triangle.2.circlepath", "doc.text", "photo", "checkmark.circle", "paintpalette", "cube"};
    auto row = [&](int index) {
        // Steps of 37 wrapped at 100 scatter the values: row 1 is at 0.37, row 3 at 111 % 100 =
        // 11, so 0.11. The same value gives the percentage text and the filled part of the
        // 70-point track, 25.9 points for row 1.
        const double progress = double((index * 37) % 100) / 100;
        return ui::HStack(
                   6,
                   {
                       ui::Image::system(symbols[index % 6]).foregroundStyle(Color::accentColor).frame(16, 16),
                       ui::VStack(ui::HorizontalAlignment::leading, 1,
                                  {
                                      ui::Text("Build preview " + std::to_string(index + 1))
                                          .font(ui::Font::callout)
                                          .lineLimit(1),
                                      ui::Text("Theme " + std::to_string(index % 4 + 1) + " · " +
                                               std::to_string(3 + index % 5) + " components")
                                          .font(ui::Font::caption2)
                                          .foregroundStyle(ui::ShapeStyle::secondary)
                                          .lineLimit(1),
                                  }),
                       ui::Spacer(0),
                       ui::VStack(
                           ui::HorizontalAlignment::trailing, 3,
                           {
                               ui::HStack(4, {ui::Text(std::to_string(int(progress * 100)) + "%")
                                                  .font(ui::Font::caption2)
                                                  .monospacedDigit(),
                                              ui::Text(states[index % 3])
                                                  .font(ui::Font::caption2)
                                                  .fixedSize()
                                                  .padding(ui::EdgeInsets{1, 5, 1, 5})
                                                  .background(Color::white.opacity(0.55), ui::Capsule())}),
                               ui::ZStack(ui::Alignment::leading,
                                          {ui::Capsule().fill(Color::black.opacity(0.08)),
                                           ui::Capsule().fill(Color::accentColor).frame(70 * progress, std::nullopt)})
                                   .frame(70, 4),
                           }),
                       ui::Image::system("chevron.forward")
                           .font(ui::Font::caption)
                           .foregroundStyle(ui::ShapeStyle::tertiary),
                   })
            .padding(ui::EdgeInsets{4, 8, 4, 8})
            .background(Color::white.opacity(0.28), ui::RoundedRectangle(7, ui::RoundedCornerStyle::continuous));
    };
    std::vector<ui::View> columns;
    for (int column = 0; column < 3; ++column) {
        std::vector<ui::View> rows;
        for (int index = 0; index < rowsPerColumn; ++index) {
            // Counts down each column before going to the next: column 2, index 1 is row 7, titled
            // "Build preview 8". The state badge follows index % 3, so with three rows a column
            // each column reads Queued, Running, Done from top to bottom.
            rows.push_back(row(column * rowsPerColumn + index));
        }
        columns.push_back(ui::VStack(4, std::move(rows)));
    }
    return ui::HStack(ui::VerticalAlignment::top, 10, std::move(columns));
}

ui::View statusBar() {
    // The texts are fixed samples. The swatch count is typed in, not computed, so it has to be
    // changed along with the 12 by 22 grid in swatches().
    return ui::HStack(10, {ui::Image::system("checkmark.seal.fill").foregroundStyle(Color::green),
                           ui::Text("All components pass contrast checks"), ui::Spacer(),
                           ui::HStack(12, {ui::Label("Light", "sun.max"), ui::Label("English", "text.bubble"),
                                           ui::Label("Synced", "icloud.and.arrow.up"),
                                           ui::Label("0 issues", "exclamationmark.triangle")})
                               .font(ui::Font::caption)
                               .foregroundStyle(ui::ShapeStyle::secondary),
                           ui::Text("264 swatches").foregroundStyle(ui::ShapeStyle::secondary)})
        .padding(ui::EdgeInsets{8, 14, 8, 14})
        .glassEffect(ui::Glass::regular(), ui::Capsule());
}

}  // namespace

ui::View typicalScreen() {
    // Children are drawn in order, so the backdrop lies beneath all the glass. Glass is applied
    // ten times: the sidebar, the search field, three toolbar buttons, four cards and the status
    // bar. The spacer before the status bar takes the spare height and holds the bar at the bottom
    // of the window.
    return ui::ZStack({
        backdrop(),
        ui::HStack(ui::VerticalAlignment::top, 16,
                   {
                       sidebar(),
                       ui::VStack(ui::HorizontalAlignment::leading, 14,
                                  {
                                      toolbar(),
                                      ui::HStack(12, {card(0), card(1), card(2), card(3)}),
                                      ui::HStack(ui::VerticalAlignment::top, 14, {swatches(), table()}),
                                      activity(),
                                      ui::Spacer(),
                                      statusBar(),
                                  }),
                   })
            .padding(14),
    });
}

ui::View scrollingScreen() {
    std::vector<ui::View> sections;
    // Repeated to make the content much taller than the window. The scroll benchmark goes down 48
    // steps of 13 points, 624 in all, and needs that much hidden content for every step to move
    // the picture.
    for (int repeat = 0; repeat < 3; ++repeat) {
        sections.push_back(ui::HStack(12, {card(0), card(1), card(2), card(3)}));
        sections.push_back(ui::HStack(ui::VerticalAlignment::top, 14, {swatches(), table()}));
        sections.push_back(activity());
    }
    // The content starts clear of the bars and runs on beneath them as it scrolls.
    ui::View content =
        ui::VStack(ui::HorizontalAlignment::leading, 14, std::move(sections)).padding(ui::EdgeInsets{76, 274, 14, 14});
    // The bars come after the scroll view so that their glass lies over the moving content. The
    // sidebar ends 14 + 230 = 244 points from the left, and the content's inset of 274 starts it
    // 30 points further in. The toolbar gets a glass capsule of its own here, on top of the glass
    // its search field and buttons already have.
    return ui::ZStack(
        ui::Alignment::topLeading,
        {
            backdrop(),
            ui::ScrollView(std::move(content)),
            ui::HStack(
                ui::VerticalAlignment::top, 16,
                {
                    sidebar(),
                    toolbar().padding(ui::EdgeInsets{8, 14, 8, 14}).glassEffect(ui::Glass::regular(), ui::Capsule()),
                })
                .padding(14),
        });
}

}  // namespace render::bench
