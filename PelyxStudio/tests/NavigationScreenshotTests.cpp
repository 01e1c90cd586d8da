// The navigation components' screens in the studio, drawn by the Qt renderer into
// <build>/screenshots/studio/navigation/: each detail screen in light and dark, the four that
// take over navigation also run full screen, and the breadcrumb under simulated conditions.

#include "PelyxStudio/tests/StudioWindowFixture.h"
#include "PelyxStudioKit/Preview/PreviewConfiguration.h"
#include "tests/support/BuildFolders.h"

namespace {

class NavigationScreenshotTests : public StudioWindowFixture {
protected:
    // Static, as it needs nothing from the fixture but the host it is given. A failed write is
    // reported and the test continues.
    static void keepNavigation(ui::TestHost& host, const std::string& name) {
        const auto written =
            render::capture(host, render::screenshotPath("studio/navigation", name, build::binaryFolder()));
        EXPECT_TRUE(written.ok()) << name;
    }
};

struct NavigationScreen {
    const char* id;
    const char* name;
    const char* firstField;
    // Checked in both directions: the run button must be there when true and absent when false.
    bool runsFullScreen;
};

// A new component needs only a row here. Four of the five run full screen, so each scheme yields
// nine pictures, eighteen in all.
const NavigationScreen screens[] = {
    {"pelyx-tab-bar", "tab-bar", "inspector-tabs", true},
    {"pelyx-navigation-bar", "navigation-bar", "inspector-title", true},
    {"pelyx-toolbar", "toolbar", "inspector-placement", true},
    {"pelyx-sidebar", "sidebar", "inspector-title", true},
    {"pelyx-breadcrumb", "breadcrumb", "inspector-depth", false},
};

TEST_F(NavigationScreenshotTests, DetailScreensInLightAndDarkAndRunFullScreen) {
    for (const NavigationScreen& screen : screens) {
        for (const auto& [scheme, look] :
             {std::pair{ui::ColorScheme::light, "light"}, std::pair{ui::ColorScheme::dark, "dark"}}) {
            auto host = window({"-studioComponent", screen.id}, scheme);
            EXPECT_TRUE(host->find(ui::byId(screen.firstField)).exists()) << screen.id;
            EXPECT_EQ(host->find(ui::byId("run-live-preview")).exists(), screen.runsFullScreen) << screen.id;
            // Kept before the tap below, while the window still shows the detail screen.
            keepNavigation(*host, std::string(screen.name) + "-" + look);
            // Without a run button there is nothing to tap, so the breadcrumb ends here with its
            // detail picture.
            if (!screen.runsFullScreen) continue;
            host->find(ui::byId("run-live-preview")).tap();
            // Moves the host's time on by a second, so that the opening has had time to play
            // before the check and the picture.
            host->advance(std::chrono::seconds(1));
            EXPECT_TRUE(host->find(ui::byId("close-live-preview")).exists()) << screen.id;
            keepNavigation(*host, std::string(screen.name) + "-live-" + look);
        }
    }
}

TEST_F(NavigationScreenshotTests, FrenchRightToLeftAndOpaqueScreens) {
    auto french = window({"-studioComponent", "pelyx-sidebar", "-studioLanguage", "fr"}, ui::ColorScheme::light);
    french->find(ui::byId("run-live-preview")).tap();
    french->advance(std::chrono::seconds(1));
    EXPECT_TRUE(french->find(ui::byText("Votre abonnement d’hiver")).exists());
    keepNavigation(*french, "sidebar-live-french");

    auto toolbar = window({"-studioComponent", "pelyx-toolbar", "-studioLanguage", "fr"}, ui::ColorScheme::dark);
    toolbar->find(ui::byId("run-live-preview")).tap();
    toolbar->advance(std::chrono::seconds(1));
    EXPECT_TRUE(toolbar->find(ui::byText("Service d’hiver sur la ligne du port")).exists());
    keepNavigation(*toolbar, "toolbar-live-french-dark");

    // Each entry pairs a file name with the one setting it turns on. The first spells out the
    // pair's type so that the second can be a plain braced list; the lambdas capture nothing,
    // which lets them convert to function pointers.
    for (const auto& [name, simulate] :
         {std::pair<const char*, void (*)(PreviewConfiguration&)>{
              "breadcrumb-right-to-left", [](PreviewConfiguration& p) { p.rightToLeft = true; }},
          {"breadcrumb-opaque", [](PreviewConfiguration& p) { p.simulateReduceTransparency = true; }}}) {
        auto host = window({"-studioComponent", "pelyx-breadcrumb"}, ui::ColorScheme::light);
        // Starts from the model's current preview and writes the whole configuration back, so the
        // settings not being simulated keep their values.
        PreviewConfiguration preview = model->preview();
        simulate(preview);
        model->setPreview(preview);
        // Brings the host up to date with the changed model; the check and the picture must come
        // after it to show the simulated condition.
        host->update();
        EXPECT_TRUE(host->find(ui::byLabel("Breadcrumb")).exists()) << name;
        keepNavigation(*host, name);
    }
}

}  // namespace
