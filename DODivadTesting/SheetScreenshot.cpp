#include "DODivadTesting/SheetScreenshot.h"

#include "Platform/Render/Testing/HostCapture.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "tests/support/BuildFolders.h"

#include <filesystem>

namespace kit_test {

std::vector<SheetShot> sheetShots(const std::string& prefix) {
    return {{prefix + "-light", {}},
            {prefix + "-dark", {.colorScheme = ui::ColorScheme::dark}},
            {prefix + "-opaque", {.reduceTransparency = true}},
            {prefix + "-rtl", {.layoutDirection = ui::LayoutDirection::rightToLeft}},
            {prefix + "-largest-text", {.textSize = ui::DynamicTypeSize::accessibility5}}};
}

std::string shotName(const ::testing::TestParamInfo<SheetShot>& shot) {
    std::string name = shot.param.name;
    std::erase(name, '-');
    return name;
}

ui::View sheetColumn(std::string title, std::vector<ui::View> items, double width, double spacing) {
    items.insert(items.begin(), ui::Text(std::move(title))
                                    .font(ui::Font::title3.bold())
                                    .foregroundStyle(ui::Color::white)
                                    .shadow(ui::Color(0, 0, 0, 0.25), 3, 0, 1));
    return ui::VStack(ui::HorizontalAlignment::leading, spacing, std::move(items))
        .frame(width, std::nullopt, ui::Alignment::topLeading);
}

void expectSheetDrawn(ui::View sheet, const std::string& area, const SheetShot& shot, ui::Size size) {
    Conditions conditions = shot.conditions;
    conditions.windowSize = size;
    const std::string path = render::screenshotPath(area, shot.name, build::binaryFolder());
    ui::TestHost host(placed(std::move(sheet), conditions), render::withQtText(options(conditions)));
    ASSERT_TRUE(render::capture(host, path).ok()) << path;
    EXPECT_GT(std::filesystem::file_size(path), 10'000u) << "a sheet of components is not a blank picture";
    EXPECT_EQ(host.displayList().all<ui::display::GlassRegion>().empty(), conditions.reduceTransparency.value_or(false))
        << "glass shows unless transparency is reduced";
}

}  // namespace kit_test
