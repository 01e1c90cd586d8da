// The "Go" and "Preview" menus acting on the focused window's model.

#include "PelyxStudioKit/Views/Commands/StudioCommands.h"

#include <gtest/gtest.h>

#include "PelyxStudioKit/Views/Commands/StudioModelKey.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/StudioModelFixture.h"

namespace {

// Attaches the menu commands to a small window and works them by shortcut or by menu path. The
// commands find their model through the value that the focused window publishes, so a window
// without a model shows how they behave with no studio in front. Apart from that one case, a test
// makes a model, opens a window with it and then checks the section or preview configuration in
// that same model.
class StudioCommandsTests : public StudioModelFixture {
protected:
    // A window that publishes `model` (or nothing) to the menus.
    static std::unique_ptr<ui::TestHost> window(const std::shared_ptr<StudioModel>& model) {
        ui::View root = ui::Text("window");
        // Without a model nothing is published under the key, and that is the state in which the
        // items must be disabled.
        if (model) root = root.focusedSceneValue<StudioModelKey>(model);
        auto host = std::make_unique<ui::TestHost>(root, ui::TestHost::Options{.size = {300, 200}});
        host->setCommands(StudioCommands{});
        return host;
    }
    // Changes the theme alone by copying the current configuration and setting it back whole.
    static void setTheme(StudioModel& model, const std::string& id) {
        PreviewConfiguration preview = model.preview();
        preview.themeID = PelyxThemeID(id);
        model.setPreview(preview);
    }
    // Builds a shortcut from the command and shift modifiers plus the given key.
    static ui::KeyboardShortcut ctrlShift(char32_t key) {
        return {ui::KeyEquivalent{key}, ui::EventModifiers::command | ui::EventModifiers::shift};
    }
};

TEST_F(StudioCommandsTests, EveryItemIsDisabledWithoutAStudioWindow) {
    auto host = window(nullptr);
    const auto menus = host->menus();
    // The menus are read by index next, so a wrong count has to end the test here.
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0].title, "Go");
    EXPECT_EQ(menus[1].title, "Preview");
    for (const ui::CommandMenu& menu : menus) {
        for (const ui::CommandItem& item : menu.items) {
            // Only buttons can be chosen, so entries of another kind are passed over.
            if (item.kind == ui::CommandItem::Kind::button) {
                EXPECT_FALSE(item.isEnabled) << item.title;
            }
        }
    }
}

TEST_F(StudioCommandsTests, GoShortcutsSwitchTheSection) {
    auto model = makeModel();
    auto host = window(model);
    // In the order of the digits: 1 stands for home at index 0, and 6 for settings at index 5.
    const StudioSection expected[] = {StudioSection::home,       StudioSection::catalog,   StudioSection::themes,
                                      StudioSection::playground, StudioSection::favorites, StudioSection::settings};
    // Neighbouring digits lead to different sections, so from the second press on, a shortcut that
    // did nothing would leave the wrong section behind.
    for (int digit = 6; digit >= 1; --digit) {
        // Adding the digit to the character 0 gives the key, so 3 becomes the key "3" and leads to
        // themes at index 2.
        host->pressShortcut({ui::KeyEquivalent{char32_t(U'0' + digit)}, ui::EventModifiers::command});
        EXPECT_EQ(model->section(), expected[digit - 1]) << digit;
    }
    // The loop ended on home, so choosing Favourites from the menu has to move the section again.
    EXPECT_TRUE(host->chooseMenuItem({"Go", "Favourites"}));
    EXPECT_EQ(model->section(), StudioSection::favorites);
}

TEST_F(StudioCommandsTests, ThemeStepsWrapAroundBuiltInCustomAndExampleThemes) {
    auto model = makeModel();
    auto host = window(model);
    const std::string lastExample = PelyxTheme::examples().back().id.rawValue;
    // The fresh model starts on the system theme, the first of the list, so one step back lands on
    // the last example and one step forward returns.
    host->chooseMenuItem({"Preview", "Previous theme"});
    EXPECT_EQ(model->preview().themeID.rawValue, lastExample);
    host->pressShortcut(ctrlShift(U']'));
    EXPECT_EQ(model->preview().themeID.rawValue, "system");

    ASSERT_TRUE(model->themes().saveTheme(PelyxTheme("custom-one", "One")));
    ASSERT_TRUE(model->themes().saveTheme(PelyxTheme("custom-two", "Two")));
    // Custom themes sit between the built-in ones and the examples. Stepping on from the last
    // built-in theme gives custom-one, stepping on from custom-two gives the first example, and
    // one step back returns to custom-two.
    setTheme(*model, PelyxTheme::builtIn().back().id.rawValue);
    host->pressShortcut(ctrlShift(U']'));
    EXPECT_EQ(model->preview().themeID.rawValue, "custom-one");
    setTheme(*model, "custom-two");
    host->pressShortcut(ctrlShift(U']'));
    EXPECT_EQ(model->preview().themeID.rawValue, PelyxTheme::examples().front().id.rawValue);
    host->pressShortcut(ctrlShift(U'['));
    EXPECT_EQ(model->preview().themeID.rawValue, "custom-two");
}

TEST_F(StudioCommandsTests, AnUnknownPreviewThemeIsLeftAlone) {
    auto model = makeModel();
    setTheme(*model, "deleted-elsewhere");
    // An id outside the list has no neighbours to step to, so a step in either direction must keep
    // it rather than jump to some other theme.
    stepPreviewTheme(*model, +1);
    stepPreviewTheme(*model, -1);
    EXPECT_EQ(model->preview().themeID.rawValue, "deleted-elsewhere");
}

TEST_F(StudioCommandsTests, AppearanceAndSimulationShortcutsChangeOnlyTheirSetting) {
    auto model = makeModel();
    auto host = window(model);
    // Both simulations go on before the appearance is changed three times, so the checks below
    // also show that appearance shortcuts leave them alone.
    host->pressShortcut(ctrlShift(U't'));
    host->pressShortcut(ctrlShift(U'm'));
    host->pressShortcut(ctrlShift(U'd'));
    EXPECT_EQ(model->preview().appearance, PelyxAppearance::dark);
    host->pressShortcut(ctrlShift(U'l'));
    EXPECT_EQ(model->preview().appearance, PelyxAppearance::light);
    host->pressShortcut(ctrlShift(U'0'));
    EXPECT_EQ(model->preview().appearance, PelyxAppearance::system);
    EXPECT_TRUE(model->preview().simulateReduceTransparency);
    EXPECT_TRUE(model->preview().simulateReduceMotion);
    // The same shortcut switches the setting off again, while Reduce Motion keeps its value.
    host->pressShortcut(ctrlShift(U't'));
    EXPECT_FALSE(model->preview().simulateReduceTransparency);
    EXPECT_TRUE(model->preview().simulateReduceMotion);
}

TEST_F(StudioCommandsTests, NoShortcutUsesCtrlWithAlt) {
    auto model = makeModel();
    auto host = window(model);
    for (const ui::CommandMenu& menu : host->menus()) {
        for (const ui::CommandItem& item : menu.items) {
            // Items without a shortcut have no modifiers to check.
            if (item.shortcut) {
                // On many Windows keyboard layouts Ctrl with Alt acts as AltGr and types
                // characters, so such a shortcut could get in the way of typing.
                EXPECT_FALSE(item.shortcut->modifiers.contains(ui::EventModifiers::option)) << item.title;
            }
        }
    }
}

}  // namespace
