// The application as started from the command line, headless: its windows, menus, deep links
// and launch options.

#include "PelyxStudio/StudioApplication.h"

#include <QWidget>

#include <gtest/gtest.h>

#include "PelyxStudio/tests/StudioTestSupport.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Commands/StudioModelKey.h"
#include "Platform/Host/Window.h"
#include "Platform/Render/Capture.h"
#include "tests/support/BuildFolders.h"

namespace {

// Each test builds its own StudioApplication on the fixture's data folder and host application,
// opens windows through openFirstWindow, openWindow or handOver, and then reads the outcome from
// the window's model, its menus or the files in the folder. Every test gets a new fixture object,
// so windows and saved data do not carry over, but static state such as the language does.
class StudioApplicationTests : public ::testing::Test {
protected:
    void SetUp() override { studiotest::ensureApplication(); }

    // Draws the window first, so the lookup sees the focused values of a current frame. The result
    // is null when nothing is published under the key; otherwise it is a shared pointer that keeps
    // the model alive beyond this call.
    std::shared_ptr<StudioModel> modelOf(host::Window& window) {
        window.renderNow();
        const auto* model = window.root().focusedValues().get<StudioModelKey>();
        return model ? *model : nullptr;
    }
    // The path holds titles as the menus show them, outermost first, so it depends on the studio's
    // language.
    static bool hasMenuItem(const std::vector<ui::CommandMenu>& menus, const std::vector<std::string>& path) {
        return ui::Commands::find(menus, path) != nullptr;
    }

    // Declared before the application, so it is destroyed after it: the folder outlasts the
    // application and each test's local studio.
    studiotest::DataFolder data;
    host::Application application;
};

TEST_F(StudioApplicationTests, OpensOneWindowOnHomeAtItsDefaultSizeWithItsMinimumAndMenus) {
    StudioApplication studio(application, data.arguments());
    host::Window& window = studio.openFirstWindow();
    EXPECT_EQ(application.windows().size(), 1u);
    EXPECT_EQ(window.contentSize(), (ui::Size{1240, 820}));
    EXPECT_EQ(window.title(), "Pelyx Studio");
    // Both sides asked for lie below the 900 by 600 minimum, so the checks hold only if the window
    // refuses to shrink that far.
    window.widget()->resize(400, 300);
    EXPECT_GE(window.contentSize().width, 900);
    EXPECT_GE(window.contentSize().height, 600);
    EXPECT_EQ(modelOf(window)->section(), StudioSection::home);

    const auto menus = application.menusFor(window);
    EXPECT_TRUE(hasMenuItem(menus, {"Go", "Catalogue"}));
    EXPECT_TRUE(hasMenuItem(menus, {"Preview", "Next theme"}));
}

TEST_F(StudioApplicationTests, AFrenchWindowHasEveryMenuInFrench) {
    StudioApplication studio(application, data.arguments({"-studioLanguage", "fr"}));
    host::Window& window = studio.openFirstWindow();
    // No modelOf call draws this window, so it is drawn here before its menus are read.
    window.renderNow();
    const auto menus = application.menusFor(window);
    EXPECT_TRUE(hasMenuItem(menus, {"Fichier", "Nouvelle fenêtre"}));
    EXPECT_TRUE(hasMenuItem(menus, {"Fichier", "Quitter"}));
    EXPECT_FALSE(hasMenuItem(menus, {"File", "New Window"}));
    EXPECT_TRUE(hasMenuItem(menus, {"Aller", "Catalogue"}));
    // The language is static and would stay French for later tests in the same process. The checks
    // above are EXPECTs, so a failed one still reaches this reset.
    StudioL10n::setLanguage(std::nullopt);
}

TEST_F(StudioApplicationTests, TheWindowDrawsAComponentScreenAsTheRunExampleOpensIt) {
    StudioApplication studio(application, data.arguments({"-studioComponent", "pelyx-button", "-studioTab", "code",
                                                          "-studioAppearance", "dark"}));
    host::Window& window = studio.openFirstWindow();
    window.renderNow();
    EXPECT_GT(window.framesPainted(), 0u);
    // Only the writing of the picture is checked, not what it shows.
    const auto written =
        window.capture(render::screenshotPath("studio", "studio-window-button-code", build::binaryFolder()));
    EXPECT_TRUE(written.ok());
}

TEST_F(StudioApplicationTests, EveryWindowHasItsOwnModelOnTheSameStores) {
    StudioApplication studio(application, data.arguments({"-studioSection", "catalog"}));
    auto first = modelOf(studio.openFirstWindow());
    auto second = modelOf(studio.openWindow());
    ASSERT_NE(first, second);
    EXPECT_EQ(second->section(), StudioSection::catalog);
    // The section belongs to one window's model: moving the first to settings must leave the
    // second on catalog, while the favourite toggled next must show in both.
    first->setSection(StudioSection::settings);
    EXPECT_EQ(second->section(), StudioSection::catalog);
    first->favorites().toggle("pelyx-card");
    EXPECT_TRUE(second->favorites().contains("pelyx-card"));
}

TEST_F(StudioApplicationTests, CommandLineDeepLinksOpenWhatTheyNameAndAreNoLaunchOptions) {
    // The link stands where the value of -studioTab would be. It must open as a link and leave the
    // tab unset, while the appearance given before it still applies.
    StudioApplication studio(application, data.arguments({"-studioAppearance", "dark", "-studioTab",
                                                          "pelyxstudio://component/pelyx-accordion"}));
    auto model = modelOf(studio.openFirstWindow());
    EXPECT_EQ(model->selectedComponentID(), "pelyx-accordion");
    EXPECT_EQ(model->section(), StudioSection::catalog);
    EXPECT_EQ(model->launch().detailTab, std::nullopt);
    EXPECT_EQ(model->preview().appearance, PelyxAppearance::dark);
}

TEST_F(StudioApplicationTests, LaunchOptionsReachEveryWindow) {
    StudioApplication studio(
        application, data.arguments({"-studioComponent", "pelyx-button", "-studioTab", "code", "-studioAppearance",
                                     "dark", "-studioBackdrop", "checkerboard"}));
    studio.openFirstWindow();
    // The options are checked on the second window, since the first having them would not prove
    // that they last beyond it.
    auto later = modelOf(studio.openWindow());
    EXPECT_EQ(later->selectedComponentID(), "pelyx-button");
    EXPECT_EQ(later->launch().detailTab, "code");
    EXPECT_EQ(later->preview().backdrop, PreviewBackdrop::checkerboard);
}

TEST_F(StudioApplicationTests, ALaterLaunchsLinksGoToTheFocusedWindowAndItsOptionsToAWindowOfItsOwn) {
    StudioApplication studio(application, data.arguments());
    auto first = modelOf(studio.openFirstWindow());

    // The list handed over starts with the program's path, as a command line does.
    studio.handOver({"/usr/bin/PelyxStudio", "pelyxstudio://component/pelyx-card"});
    ASSERT_EQ(application.windows().size(), 1u);
    EXPECT_EQ(first->selectedComponentID(), "pelyx-card");
    // The data folder that chose this process is no option for a window.
    studio.handOver(
        {"/usr/bin/PelyxStudio", "-studioDataDirectory", data.path, "pelyxstudio://component/pelyx-button"});
    ASSERT_EQ(application.windows().size(), 1u);
    EXPECT_EQ(first->selectedComponentID(), "pelyx-button");

    // Its options open a window, which stays on this process's data folder whatever it names.
    studio.handOver({"/usr/bin/PelyxStudio", "-studioSection", "themes", "-studioDataDirectory", data.path + "/other"});
    // An ASSERT, because the lines below take the last window to be the new one.
    ASSERT_EQ(application.windows().size(), 2u);
    auto second = modelOf(*application.windows().back());
    EXPECT_EQ(second->launch().dataDirectory, data.path);
    EXPECT_EQ(second->section(), StudioSection::themes);
    // Still on the catalogue, where the button link left it: the themes option reached only the
    // new window.
    EXPECT_EQ(first->section(), StudioSection::catalog);

    // Saves from both windows reach the one file.
    first->favorites().toggle("pelyx-card");
    // Each window toggles a different component, so the file holds both names only if the second
    // save keeps what the first wrote.
    second->favorites().toggle("pelyx-button");
    const std::string saved = fnd::Files::readAll(data.path + "/favorites.json", 1 << 16).value();
    EXPECT_NE(saved.find("pelyx-card"), std::string::npos) << saved;
    EXPECT_NE(saved.find("pelyx-button"), std::string::npos) << saved;

    // A launch with nothing to say opens a window too.
    studio.handOver({"/usr/bin/PelyxStudio"});
    EXPECT_EQ(application.windows().size(), 3u);
}

}  // namespace
