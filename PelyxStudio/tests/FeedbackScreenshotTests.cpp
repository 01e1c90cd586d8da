// Screenshots of the feedback components' screens (toast, alert, banner, badge, progress) in
// light and dark, kept in <build>/screenshots/studio/feedback/ for a person to judge. Each
// screen must show its live preview, the inspector and a text of its sample scene.

#include "PelyxStudio/tests/StudioWindowFixture.h"
#include "tests/support/BuildFolders.h"

namespace {

using FeedbackScreenshotTests = StudioWindowFixture;

TEST_F(FeedbackScreenshotTests, EachFeedbackDetailInLightAndDark) {
    struct Screen {
        const char* component;
        const char* field;      // the id of one of its inspector's fields
        const char* sceneText;  // a text of its sample scene
    };
    const Screen screens[] = {
        {"toast", "message", "Drafts"},
        {"alert", "buttons", "Budget 2027"},
        {"banner", "severity", "Payment received"},
        {"badge", "kind", "Updated a minute ago"},
        {"progress", "percent", "Daily goal"},
    };
    for (const auto& [component, field, sceneText] : screens) {
        for (const auto& [scheme, appearance] :
             {std::pair{ui::ColorScheme::light, "light"}, std::pair{ui::ColorScheme::dark, "dark"}}) {
            const std::string name = std::string(component) + "-" + appearance;
            auto host = window({"-studioComponent", std::string("pelyx-") + component}, scheme);
            host->advance(std::chrono::seconds(1));
            EXPECT_TRUE(host->find(ui::byId("component-preview")).exists()) << name;
            EXPECT_TRUE(host->find(ui::byId(std::string("inspector-") + field)).exists()) << name;
            EXPECT_TRUE(host->find(ui::byText(sceneText)).exists()) << name;
            const auto written =
                render::capture(*host, render::screenshotPath("studio/feedback", name, build::binaryFolder()));
            EXPECT_TRUE(written.ok()) << name;
        }
    }
}

// In French, whose longer texts show where the scenes run short of room.
TEST_F(FeedbackScreenshotTests, BannerAndToastInFrench) {
    for (const auto& [component, sceneText] :
         {std::pair{"banner", "Paiement reçu"}, std::pair{"toast", "Enregistrer le brouillon"}}) {
        auto host = window({"-studioComponent", std::string("pelyx-") + component, "-studioLanguage", "fr"},
                           ui::ColorScheme::light);
        host->advance(std::chrono::seconds(1));
        EXPECT_TRUE(host->find(ui::byText(sceneText)).exists()) << component;
        const auto written = render::capture(
            *host,
            render::screenshotPath("studio/feedback", std::string(component) + "-french", build::binaryFolder()));
        EXPECT_TRUE(written.ok()) << component;
    }
}

}  // namespace
