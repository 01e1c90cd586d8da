/*
 * Renders one sheet of map components for each row of a parameter table and writes every picture
 * to disk. A row picks the panel form, which shapes the view itself, and the settings laid over
 * that view. The host draws the result, the capture writes it out, and the checks read the written
 * file and the host's display list. They test only the file's size and whether glass was drawn, so
 * a change in looks passes unnoticed here.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "MapComponentSheet.h"
#include "Platform/Render/Testing/HostCapture.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Maps/WorldMapData.h"
#include "tests/support/BuildFolders.h"

// Every map component over the installed world, left for a person to judge under
// <build folder>/screenshots/maps/: light, dark, opaque (the kit's Reduce Transparency
// override), right-to-left and the largest text, with the side panel, and the docked panel
// and the sheet in light and dark.

namespace {

// Rows fill these fields by position, so a row has to spell out the fields before the one it
// changes, and reordering them changes what the rows below mean.
struct Shot {
    const char* name;
    PelyxMapPanelForm form = PelyxMapPanelForm::side;
    ui::ColorScheme scheme = ui::ColorScheme::light;
    bool isOpaque = false;
    ui::LayoutDirection direction = ui::LayoutDirection::leftToRight;
    ui::DynamicTypeSize textSize = ui::DynamicTypeSize::large;
};

class MapComponentScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(MapComponentScreenshot, IsDrawnForAPersonToJudge) {
    // The sheet's map draws the installed world, so a machine without it skips the shot instead of
    // failing it.
    if (!ui::WorldMapData::installed().ok()) GTEST_SKIP() << ui::WorldMapData::installed().error().message();
    const Shot shot = GetParam();
    ui::View sheet = map_component_sheet::mapComponentSheet(shot.form);
    if (shot.isOpaque) sheet = sheet.modifier(pelyxAccessibilityOverrides({.reduceTransparency = true}));
    const std::string path =
        render::screenshotPath("maps", std::string("components-") + shot.name, build::binaryFolder());
    ui::TestHost host(sheet, render::withQtText({.size = map_component_sheet::sheetSize,
                                                 .environment = [shot](ui::EnvironmentValues& e) {
                                                     e.set<ui::ColorSchemeKey>(shot.scheme);
                                                     e.set<ui::LayoutDirectionKey>(shot.direction);
                                                     e.set<ui::DynamicTypeSizeKey>(shot.textSize);
                                                 }}));
    ASSERT_TRUE(render::capture(host, path).ok()) << path;
    // file_size throws when the file is absent, which is why a failed capture has to end the test
    // first.
    EXPECT_GT(std::filesystem::file_size(path), 40'000u);
    // Checks both ways: the opaque shot must have no glass region, and the other shots must have
    // at least one.
    EXPECT_EQ(host.displayList().all<ui::display::GlassRegion>().empty(), shot.isOpaque);
}

INSTANTIATE_TEST_SUITE_P(Conditions, MapComponentScreenshot,
                         ::testing::Values(Shot{"light"}, Shot{"dark", PelyxMapPanelForm::side, ui::ColorScheme::dark},
                                           Shot{"opaque", PelyxMapPanelForm::side, ui::ColorScheme::light, true},
                                           Shot{"rtl", PelyxMapPanelForm::side, ui::ColorScheme::light, false,
                                                ui::LayoutDirection::rightToLeft},
                                           Shot{"largest-text", PelyxMapPanelForm::side, ui::ColorScheme::light, false,
                                                ui::LayoutDirection::leftToRight, ui::DynamicTypeSize::accessibility5},
                                           Shot{"docked-light", PelyxMapPanelForm::docked},
                                           Shot{"docked-dark", PelyxMapPanelForm::docked, ui::ColorScheme::dark},
                                           Shot{"sheet-light", PelyxMapPanelForm::sheet},
                                           Shot{"sheet-dark", PelyxMapPanelForm::sheet, ui::ColorScheme::dark}),
                         [](const auto& info) {
                             // GoogleTest rejects hyphens in parameter names, so "largest-text"
                             // runs as "largesttext" while its file keeps the hyphen. Names must
                             // stay distinct once the hyphens are gone.
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
