// The settings form as a person uses it: the interface language kept in the user defaults and
// followed by the window, the preview simulations shared with the menus, the counts that follow
// the stores, and the playground reset behind its confirmation.

#include "PelyxStudioKit/Views/Settings/SettingsView.h"

#include <gtest/gtest.h>

#include "DODivadThemes/PelyxTheme.h"
#include "PelyxStudioKit/Views/Root/StudioRootView.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/StudioModelFixture.h"

namespace {

// Works the settings form in a test host and checks what it leaves in the window's model and in
// files in the temporary folder. The model is shared in both directions: controls must change it,
// and changes made elsewhere must show in the form after the host is updated. Most tests open the
// form alone, while the language test needs the whole root view to see the window's texts change.
// Controls are found by visible label, so a lookup has to use the language currently shown.
class SettingsViewTests : public StudioModelFixture {
protected:
    std::unique_ptr<ui::TestHost> open(std::vector<std::string> arguments = {}) {
        model = makeModel(std::move(arguments));
        return std::make_unique<ui::TestHost>(
            ui::NavigationStack(SettingsView{.model = model}).environmentObject(language),
            ui::TestHost::Options{.size = {700, 1200}});
    }
    // Opens the pop-up labelled `title` and picks `option`, as a person does.
    static void choose(ui::TestHost& host, const std::string& title, const std::string& option) {
        host.find(ui::byLabel(title)).activate();
        host.find(ui::byLabel(option)).tap();
    }
    // The value is the one the control reports to accessibility, such as "on" for a switch or the
    // chosen option for a pop-up.
    static std::string valueOf(ui::TestHost& host, const std::string& title) {
        return host.find(ui::byLabel(title)).value();
    }

    // The order of these members matters, as they are initialised from top to bottom: the language
    // setting is built from the defaults and so has to come after them.
    fnd::UserDefaults defaults{folder.path("defaults.json")};
    std::shared_ptr<StudioLanguageSetting> language = std::make_shared<StudioLanguageSetting>(defaults);
    std::shared_ptr<StudioModel> model;
};

TEST_F(SettingsViewTests, TheChosenLanguageIsStoredAndTheWindowSwitchesToIt) {
    model = makeModel({"-studioSection", "settings"});
    ui::TestHost host(StudioRootView::make(model, language), ui::TestHost::Options{.size = {1240, 1200}});
    choose(host, "Interface language", "Français");
    // A second UserDefaults object reads the same file, which shows that the choice was written to
    // disk and not merely kept in memory.
    EXPECT_EQ(fnd::UserDefaults(folder.path("defaults.json")).string(StudioLanguageSetting::key), "fr");
    EXPECT_TRUE(host.find(ui::byText("Réglages")).exists());
    // The control's own label has changed language too, so from here on it must be looked up in
    // French.
    EXPECT_EQ(valueOf(host, "Langue de l’interface"), "Français");

    choose(host, "Langue de l’interface", "Système");
    EXPECT_EQ(fnd::UserDefaults(folder.path("defaults.json")).string(StudioLanguageSetting::key), "");
    EXPECT_TRUE(host.find(ui::byText("Settings")).exists());
}

TEST_F(SettingsViewTests, TheSimulationsAreTheWindowsPreviewSettings) {
    auto host = open();
    choose(*host, "Preview appearance", "Dark");
    host->find(ui::byLabel("Simulate Reduce Motion")).tap();
    EXPECT_EQ(model->preview().appearance, PelyxAppearance::dark);
    EXPECT_TRUE(model->preview().simulateReduceMotion);
    // The switch that was not touched stays off, so the two simulations are not tied together.
    EXPECT_FALSE(model->preview().simulateReduceTransparency);

    PreviewConfiguration preview = model->preview();  // the Preview menu changes them too
    preview.simulateReduceTransparency = true;
    preview.appearance = PelyxAppearance::light;
    // The configuration is set as a whole. Starting from the model's current value is what keeps
    // Reduce Motion on in the last check.
    model->setPreview(preview);
    host->update();
    EXPECT_EQ(valueOf(*host, "Preview appearance"), "Light");
    EXPECT_EQ(valueOf(*host, "Simulate Reduce Transparency"), "on");
    EXPECT_EQ(valueOf(*host, "Simulate Reduce Motion"), "on");
}

TEST_F(SettingsViewTests, TheCountsFollowTheStoresWhileShown) {
    auto host = open();
    for (const char* id : {"custom-one", "custom-two"}) {
        // Each theme is a copy of a built-in one with an id of its own, so that two separate
        // custom themes are stored.
        PelyxTheme theme = PelyxTheme::crystal();
        theme.id = id;
        theme.name = id;
        ASSERT_TRUE(model->themes().saveTheme(theme));
    }
    // Toggling switches a favourite on or off, so five different ids are needed to arrive at five.
    for (const char* id : {"pelyx-slider", "pelyx-card", "pelyx-button", "pelyx-toggle", "pelyx-chart"})
        model->favorites().toggle(id);
    host->update();
    EXPECT_EQ(valueOf(*host, "Custom themes"), "2");
    EXPECT_EQ(valueOf(*host, "Favourites"), "5");
    EXPECT_EQ(valueOf(*host, "Components"), "50");
    EXPECT_EQ(valueOf(*host, "PelyxKit version"), "1.1.0");

    ASSERT_TRUE(model->themes().delete_(PelyxThemeID("custom-one")));
    // The form stays open throughout, and the count must drop from 2 to 1 without it being opened
    // again.
    host->update();
    EXPECT_EQ(valueOf(*host, "Custom themes"), "1");
}

TEST_F(SettingsViewTests, ResettingThePlaygroundAsksFirstThenLoadsTheFormTemplate) {
    // Starting from the dashboard makes the reset visible, since the form template would otherwise
    // replace itself.
    auto host = open({"-studioTemplate", "dashboard"});
    const PlaygroundDocument dashboard = model->playground();
    // Something has to be selected beforehand, or the check for an empty selection at the end
    // would prove nothing.
    model->setSelectedNodeID(dashboard.root.id);

    host->find(ui::byLabel("Reset the playground")).tap();
    EXPECT_TRUE(host->find(ui::byText("Reset the playground?")).exists());
    EXPECT_TRUE(host->find(ui::byText("The current composition is replaced by the form template.")).exists());
    host->find(ui::byLabel("Cancel")).tap();
    EXPECT_FALSE(host->find(ui::byText("Reset the playground?")).exists());
    // The whole document is compared, so cancelling must leave every element as it was.
    EXPECT_EQ(model->playground(), dashboard);

    host->find(ui::byLabel("Reset the playground")).tap();
    host->find(ui::byLabel("Reset")).tap();
    EXPECT_FALSE(host->find(ui::byText("Reset the playground?")).exists());
    EXPECT_EQ(model->playground().name, "Form");
    // The selected id belonged to the replaced composition, so it must not outlive it.
    EXPECT_EQ(model->selectedNodeID(), std::nullopt);
    // Reads the saved file back and decodes it against the ids that may be used in a composition,
    // to show that the reset reached the disk too.
    const auto saved = PlaygroundDocument::decode(
        std::string_view(TemporaryFolder::read(folder.path("playground.json"))), catalog.composableIDs());
    // The value may be read only after decoding has succeeded.
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.value(), model->playground());
}

}  // namespace
