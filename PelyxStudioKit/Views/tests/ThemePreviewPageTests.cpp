// The Themes section in the window's columns: the library beside the sample drawn with the
// preview theme, which follows a card's selection and a theme link at once.

#include <gtest/gtest.h>

#include "PelyxStudioKit/Views/Root/RegularRoot.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/StudioModelFixture.h"

namespace {

using ThemePreviewPageTests = StudioModelFixture;

TEST_F(ThemePreviewPageTests, TheSectionShowsTheLibraryAndTheSampleOfThePreviewTheme) {
    auto model = makeModel({"-studioSection", "themes"});
    ui::TestHost host(RegularRoot{.model = model}, {.size = {1400, 1000}});
    EXPECT_TRUE(host.find(ui::byId("themes")).exists());
    EXPECT_TRUE(host.find(ui::byText("Sample heading")).exists());
    EXPECT_TRUE(
        host.find(ui::byText("Select a theme to apply it to every preview. Duplicate one to edit it.")).exists());
    EXPECT_TRUE(host.find(ui::byText("System")).exists());  // titled with the preview theme

    host.find(ui::byLabel("Crystal").within(ui::byId("theme-crystal"))).tap();
    EXPECT_EQ(model->preview().themeID, PelyxThemeID("crystal"));
    EXPECT_EQ(host.count(ui::byText("Crystal")), 2u);  // the card's name and the page's title

    ASSERT_TRUE(model->open("pelyxstudio://theme/obsidian"));
    host.update();
    EXPECT_TRUE(host.find(ui::byId("theme-obsidian")).traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_EQ(host.count(ui::byText("Obsidian")), 2u);
}

}  // namespace
