// Screenshots of the map components' detail screens drawn by the Qt renderer, kept in
// <build>/screenshots/studio/maps/ for a person to judge. Each one also checks that the frame
// holds the component over the drawn map.

#include "PelyxStudio/tests/StudioWindowFixture.h"
#include "tests/support/BuildFolders.h"

namespace {

using MapsScreenshotTests = StudioWindowFixture;

// A capture that fails is reported with the picture's name, and the remaining maps are still
// drawn.
void keepMap(ui::TestHost& host, const std::string& name) {
    EXPECT_TRUE(render::capture(host, render::screenshotPath("studio/maps", name, build::binaryFolder())).ok()) << name;
}

TEST_F(MapsScreenshotTests, EveryMapDetailInLightAndDark) {
    // The file name is written out beside the id instead of being cut from it, so a new row has to
    // keep the two in step.
    struct Case {
        const char* id;
        const char* name;
    };
    for (const Case& c : {Case{"pelyx-map-controls", "map-controls"}, Case{"pelyx-compass", "compass"},
                          Case{"pelyx-location-button", "location-button"}, Case{"pelyx-map-pin", "map-pin"},
                          Case{"pelyx-map-panel", "map-panel"}}) {
        for (const auto& [scheme, look] :
             {std::pair{ui::ColorScheme::light, "light"}, std::pair{ui::ColorScheme::dark, "dark"}}) {
            auto host = window({"-studioComponent", c.id}, scheme);
            EXPECT_TRUE(host->find(ui::byId("component-preview")).exists()) << c.id;
            // Looked up by accessibility label, in English; the French test below expects the same
            // placeholder under its translated label.
            EXPECT_TRUE(host->find(ui::byLabel("Sample map placeholder")).exists()) << c.id;
            // The std::string comes first because two plain character pointers can't be added. The
            // compass in dark gives "compass-dark".
            keepMap(*host, std::string(c.name) + "-" + look);
        }
    }
}

// The two French windows are checked for a translated text before they are captured. The code tab
// has no such check: it passes once its picture is written.
TEST_F(MapsScreenshotTests, MapDetailsInFrenchAndWithTheirCode) {
    auto panel = window({"-studioComponent", "pelyx-map-panel", "-studioLanguage", "fr"}, ui::ColorScheme::light);
    EXPECT_TRUE(panel->find(ui::byLabel("Carte d\u2019exemple")).exists());
    keepMap(*panel, "map-panel-french");
    auto pin = window({"-studioComponent", "pelyx-map-pin", "-studioLanguage", "fr"}, ui::ColorScheme::dark);
    EXPECT_TRUE(pin->find(ui::byText("Donn\u00e9es d\u2019exemple \u00b7 carte dessin\u00e9e")).exists());
    keepMap(*pin, "map-pin-french-dark");
    auto code = window({"-studioComponent", "pelyx-map-controls", "-studioTab", "code"}, ui::ColorScheme::light);
    keepMap(*code, "map-controls-code");
}

}  // namespace
