#include "bench/Render/TypicalScreen.h"

#include "Platform/UI/UI.h"

#include <string>
#include <vector>

namespace render::bench {
namespace {

using ui::Color;

const char* const sectionSymbols[] = {"house", "star", "folder", "gearshape", "paintpalette", "doc.text", "bell", "person"};

ui::View backdrop() {
    return ui::Rectangle().fill(ui::LinearGradient{
        ui::Gradient::evenlySpaced({Color::fromHex(0xFF7A59), Color::fromHex(0x8C5CFF), Color::fromHex(0x2BC6B4)}),
        ui::UnitPoint::topLeading, ui::UnitPoint::bottomTrailing});
}

ui::View sidebar() {
    std::vector<ui::View> rows;
    for (int index = 0; index < 24; ++index) {
        rows.push_back(ui::HStack(8, {ui::Image::system(sectionSymbols[index % 8]).foregroundStyle(Color::accentColor),
                                      ui::Text("Section " + std::to_string(index + 1)).lineLimit(1), ui::Spacer(),
                                      ui::Text(std::to_string(index * 7 % 40)).font(ui::Font::caption).foregroundStyle(ui::ShapeStyle::secondary)})
                           .padding(ui::EdgeInsets{5, 10, 5, 10})
                           .background(index == 2 ? Color::accentColor.opacity(0.18) : Color::clear,
                                       ui::RoundedRectangle(8, ui::RoundedCornerStyle::continuous)));
    }
    return ui::VStack(ui::HorizontalAlignment::leading, 2, std::move(rows))
        .padding(10)
        .frame({.minWidth = 230, .maxWidth = 230, .maxHeight = ui::infinity, .alignment = ui::Alignment::top})
        .glassEffect(ui::Glass::regular(), ui::RoundedRectangle(18, ui::RoundedCornerStyle::continuous));
}

ui::View toolbar() {
    std::vector<ui::View> buttons;
    for (const char* symbol : {"square.and.arrow.up", "plus", "trash"}) {
        buttons.push_back(ui::Image::system(symbol).frame(34, 34).glassEffect(ui::Glass::regular().interactive(), ui::Circle()));
    }
    return ui::HStack(12, {
        ui::Text("Components").font(ui::Font::title2),
        ui::Spacer(),
        ui::HStack(6, {ui::Image::system("magnifyingglass").foregroundStyle(ui::ShapeStyle::secondary),
                       ui::Text("Search").foregroundStyle(ui::ShapeStyle::tertiary), ui::Spacer()})
            .padding(ui::EdgeInsets{7, 12, 7, 12})
            .frame(220, std::nullopt)
            .glassEffect(ui::Glass::regular(), ui::Capsule()),
        ui::GlassEffectContainer(12, ui::HStack(6, std::move(buttons))),
    });
}

ui::View swatch(int index) {
    const double hue = double(index % 24) / 24;
    const auto shape = ui::RoundedRectangle(5, ui::RoundedCornerStyle::continuous);
    return ui::VStack(1, {
        shape.fill(Color(0.5 + 0.5 * hue, 0.3 + 0.4 * (1 - hue), 0.9 - 0.5 * hue))
            .overlay(ui::ZStack({shape.strokeBorder(Color::white.opacity(0.6), 1),
                                 ui::Image::system(index % 5 == 0 ? "star.fill" : "circle").font(ui::Font::caption2)}))
            .frame(28, 16),
        ui::Text(std::to_string(100 * (index % 9 + 1))).font(ui::Font::caption2).foregroundStyle(ui::ShapeStyle::secondary).fixedSize(),
    });
}

ui::View swatches() {
    std::vector<ui::View> rows;
    for (int row = 0; row < 12; ++row) {
        std::vector<ui::View> tiles;
        for (int column = 0; column < 15; ++column) {
            tiles.push_back(swatch(row * 15 + column));
        }
        rows.push_back(ui::HStack(5, std::move(tiles)));
    }
    return ui::VStack(ui::HorizontalAlignment::leading, 4, std::move(rows)).fixedSize();
}

ui::View table() {
    std::vector<ui::View> rows;
    for (int index = 0; index < 16; ++index) {
        rows.push_back(ui::HStack(10, {
            ui::Image::system(index % 3 == 0 ? "checkmark.circle.fill" : "circle").foregroundStyle(index % 3 == 0 ? Color::green : Color::gray),
            ui::Text("Pelyx" + std::to_string(index)).font(ui::Font::body.monospaced()).lineLimit(1),
            ui::Spacer(),
            ui::Text(index % 2 == 0 ? "Stable" : "Beta").font(ui::Font::caption).padding(ui::EdgeInsets{2, 6, 2, 6})
                .background(Color::accentColor.opacity(0.15), ui::Capsule()),
            ui::Text(std::to_string(12 + index) + " KB").foregroundStyle(ui::ShapeStyle::secondary).monospacedDigit(),
            ui::Image::system("chevron.forward").foregroundStyle(ui::ShapeStyle::tertiary),
        }).padding(ui::EdgeInsets{4, 8, 4, 8}).background(index % 2 == 0 ? Color::white.opacity(0.5) : Color::white.opacity(0.3)));
    }
    return ui::VStack(0, std::move(rows)).clipShape(ui::RoundedRectangle(10, ui::RoundedCornerStyle::continuous));
}

// A small bar chart of recent activity.
ui::View bars(int seed) {
    std::vector<ui::View> columns;
    for (int index = 0; index < 40; ++index) {
        const double height = 3 + double((index * 7 + seed * 13) % 17);
        columns.push_back(ui::Capsule().fill(Color::accentColor.opacity(0.35 + 0.03 * (index % 10))).frame(3, height));
    }
    return ui::HStack(ui::VerticalAlignment::bottom, 2, std::move(columns)).frame(std::nullopt, 20, ui::Alignment::bottomLeading);
}

ui::View card(int index) {
    const char* titles[] = {"Buttons", "Sliders", "Charts", "Maps"};
    const char* symbols[] = {"button.programmable", "slider.horizontal.3", "chart.bar", "map"};
    return ui::VStack(ui::HorizontalAlignment::leading, 6, {
        ui::HStack(6, {ui::Image::system(symbols[index]).foregroundStyle(Color::accentColor), ui::Text(titles[index]).font(ui::Font::headline)}),
        ui::Text("Glass surfaces, tinted controls and typography tuned for the desktop.")
            .font(ui::Font::callout).foregroundStyle(ui::ShapeStyle::secondary).lineLimit(2),
        ui::Spacer(),
        bars(index),
        ui::HStack(4, {ui::Image::system("star.fill").foregroundStyle(Color::yellow), ui::Text(std::to_string(4 + index) + ".9").font(ui::Font::caption)}),
    }).padding(14).frame({.minWidth = 0, .maxWidth = ui::infinity, .minHeight = 130, .maxHeight = 130, .alignment = ui::Alignment::topLeading})
      .glassEffect(ui::Glass::regular(), ui::RoundedRectangle(16, ui::RoundedCornerStyle::continuous))
      .shadow(Color::black.opacity(0.08), 6, 0, 3);
}

ui::View statusBar() {
    return ui::HStack(10, {ui::Image::system("checkmark.seal.fill").foregroundStyle(Color::green), ui::Text("All components pass contrast checks"),
                           ui::Spacer(), ui::Text("180 swatches · 16 components").foregroundStyle(ui::ShapeStyle::secondary)})
        .padding(ui::EdgeInsets{8, 14, 8, 14})
        .glassEffect(ui::Glass::regular(), ui::Capsule());
}

}  // namespace

ui::View typicalScreen() {
    return ui::ZStack({
        backdrop(),
        ui::HStack(ui::VerticalAlignment::top, 16, {
            sidebar(),
            ui::VStack(ui::HorizontalAlignment::leading, 14, {
                toolbar(),
                ui::HStack(12, {card(0), card(1), card(2), card(3)}),
                ui::HStack(ui::VerticalAlignment::top, 14, {swatches(), table()}),
                ui::Spacer(),
                statusBar(),
            }),
        }).padding(14),
    });
}

}  // namespace render::bench
