#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ComponentSheet.h"
#include "Platform/Render/Legibility.h"
#include "Platform/Render/Testing/HostCapture.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/TextContrast.h"
#include "Platform/UI/UI.h"

// Labels on the kit's glass stay legible whatever lies behind the glass: measured on the
// pixels the renderer draws, every text and symbol on glass keeps the text contrast (4.5:1)
// with the glass around it, in light and dark, over plain, vivid and busy backdrops. Labels
// whose own colour could not reach it even on plain white or black (secondary and dimmed ones)
// are the colour's matter, not the glass's.

namespace {

ui::View checkerboard() {
    std::vector<ui::View> rows;
    for (int row = 0; row < 40; ++row) {
        std::vector<ui::View> squares;
        for (int column = 0; column < 64; ++column)
            squares.push_back(ui::Rectangle()
                                  .fill((row + column) % 2 ? ui::Color::white : ui::Color::fromHex(0xC8C8C8))
                                  .frame(20, 20));
        rows.push_back(ui::HStack(0, std::move(squares)));
    }
    return ui::VStack(0, std::move(rows));
}

// A bright sky over a dark ground, with high-contrast stripes: light and dark under one glass.
ui::View scene() {
    const ui::LinearGradient sky{
        ui::Gradient::evenlySpaced({ui::Color::fromHex(0xBFE3FF), ui::Color::fromHex(0xFFF4D6)}), ui::UnitPoint::top,
        ui::UnitPoint::bottom};
    std::vector<ui::View> stripes;
    for (int index = 0; index < 32; ++index)
        stripes.push_back(ui::Rectangle()
                              .fill(index % 2 ? ui::Color::fromHex(0x101418) : ui::Color::fromHex(0xF5F5F0))
                              .frame(40, std::nullopt));
    return ui::VStack(0, {ui::Rectangle().fill(sky), ui::HStack(0, std::move(stripes)),
                          ui::Rectangle().fill(ui::Color::fromHex(0x1E2B1A))});
}

struct Backdrop {
    const char* name;
    std::function<ui::View()> make;
};

const Backdrop backdrops[] = {
    {"vivid", [] { return component_sheet::componentBackdrop(); }},
    {"white", [] { return ui::View(ui::Color::white); }},
    {"black", [] { return ui::View(ui::Color::black); }},
    {"grey", [] { return ui::View(ui::Color::fromHex(0x8A8A8A)); }},
    {"checkerboard", checkerboard},
    {"scene", scene},
};

TEST(GlassLegibility, LabelsOnTheKitsGlassKeepTheirContrastOverEveryBackdrop) {
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
        for (const Backdrop& backdrop : backdrops) {
            const std::string where =
                std::string(backdrop.name) + (scheme == ui::ColorScheme::dark ? " dark" : " light");
            ui::TestHost host(component_sheet::componentSheet(backdrop.make()),
                              render::withQtText({.size = component_sheet::sheetSize,
                                                  .environment = [scheme](ui::EnvironmentValues& environment) {
                                                      environment.set<ui::ColorSchemeKey>(scheme);
                                                  }}));
            host.update();
            int measured = 0;
            for (const render::LabelContrast& label :
                 render::labelContrasts(host.displayList(), component_sheet::sheetSize)) {
                if (!label.isOnGlass || label.attainable < ui::minimumTextContrast) continue;
                ++measured;
                EXPECT_GE(label.contrast, ui::minimumTextContrast) << label.text << " over " << where;
            }
            EXPECT_GE(measured, 20) << where;
        }
    }
}

}  // namespace

// A bar of symbols where one accent-coloured symbol marks the selection and the others are
// secondary grey: the accent alone could reach the text contrast only on nearly black glass,
// where the grey ones would vanish. The glass keeps its own light shade and every symbol stays visible.
TEST(GlassLegibility, AnAccentSymbolAmongSecondaryOnesDoesNotDarkenTheGlass) {
    std::vector<ui::View> symbols;
    for (const char* name : {"house.fill", "tray.full", "books.vertical", "person"}) {
        const bool isSelected = std::string(name) == "house.fill";
        symbols.push_back(
            ui::Image::system(name)
                .font(ui::Font::title3)
                .foregroundStyle(isSelected ? ui::Color::fromHex(0x007AFF) : ui::Color::black.opacity(0.5))
                .frame({.maxWidth = ui::infinity, .minHeight = 52}));
    }
    const ui::View bar = ui::HStack(0, std::move(symbols))
                             .padding(ui::EdgeSet::horizontal, 10)
                             .glassEffect(ui::Glass::regular(), ui::Capsule());
    ui::TestHost host(ui::ZStack({ui::Color::white, bar.padding(20)}), render::withQtText({.size = {360, 120}}));
    host.update();
    int secondary = 0;
    for (const render::LabelContrast& label : render::labelContrasts(host.displayList(), {360, 120})) {
        if (!label.isOnGlass || label.text == "house.fill") continue;
        ++secondary;
        EXPECT_GE(label.contrast, 3.0) << label.text;
    }
    EXPECT_EQ(secondary, 3);
}
