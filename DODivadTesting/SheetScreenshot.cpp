/*
 * Supplies the appearances a sheet is drawn in and draws one of them to a picture file through the
 * Qt text renderer. The picture is then checked by its file size, and the display list by whether
 * it contains glass.
 */
#include "DODivadTesting/SheetScreenshot.h"

#include <filesystem>

#include "Platform/Render/Testing/HostCapture.h"
#include "Platform/UI/DisplayList.h"
#include "tests/support/BuildFolders.h"

namespace kit_test {

std::vector<SheetShot> sheetShots(const std::string& prefix) {
    return {{prefix + "-light", {}},
            {prefix + "-dark", {.colorScheme = ui::ColorScheme::dark}},
            {prefix + "-opaque", {.reduceTransparency = true}},
            {prefix + "-rtl", {.layoutDirection = ui::LayoutDirection::rightToLeft}},
            {prefix + "-largest-text", {.textSize = ui::DynamicTypeSize::accessibility5}}};
}

std::string shotName(const ::testing::TestParamInfo<SheetShot>& shot) {
    // For example, "forms-largest-text" becomes "formslargesttext".
    std::string name = shot.param.name;
    std::erase(name, '-');
    return name;
}

void expectSheetDrawn(ui::View sheet, const std::string& area, const SheetShot& shot, ui::Size size) {
    Conditions conditions = shot.conditions;
    // The sheet's own size replaces the default window size in the conditions.
    conditions.windowSize = size;
    const std::string path = render::screenshotPath(area, shot.name, build::binaryFolder());
    ui::TestHost host(placed(std::move(sheet), conditions), render::withQtText(options(conditions)));
    // Stopping here on failure matters, since file_size throws when the file does not exist.
    ASSERT_TRUE(render::capture(host, path).ok()) << path;
    EXPECT_GT(std::filesystem::file_size(path), 10'000u) << "a sheet of components is not a blank picture";
    // An absent override reads as false, so of the standard shots only "-opaque" expects no glass.
    EXPECT_EQ(host.displayList().all<ui::display::GlassRegion>().empty(), conditions.reduceTransparency.value_or(false))
        << "glass shows unless transparency is reduced";
}

}  // namespace kit_test
