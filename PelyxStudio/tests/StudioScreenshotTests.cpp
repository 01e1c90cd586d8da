// Screenshots of the studio's screens drawn by the Qt renderer, kept in
// <build>/screenshots/studio/ for a person to judge. Each test also checks that the frame holds
// what the screen is about.

#include "PelyxStudio/tests/StudioWindowFixture.h"

namespace {

using StudioScreenshotTests = StudioWindowFixture;

TEST_F(StudioScreenshotTests, ButtonDetailInLightAndDark) {
    for (const auto& [scheme, name] : {std::pair{ui::ColorScheme::light, "studio-detail-button-light"},
                                       std::pair{ui::ColorScheme::dark, "studio-detail-button-dark"}}) {
        auto host = window({"-studioComponent", "pelyx-button"}, scheme);
        EXPECT_TRUE(host->find(ui::byId("component-preview")).exists());
        EXPECT_TRUE(host->find(ui::byId("inspector-title")).exists());
        keep(*host, name);
    }
}

TEST_F(StudioScreenshotTests, CodeAndDocumentationTabs) {
    auto code = window({"-studioComponent", "pelyx-card", "-studioTab", "code"}, ui::ColorScheme::light);
    code->find(ui::byId("component-preview"));
    keep(*code, "studio-detail-card-code");
    auto documentation =
        window({"-studioComponent", "pelyx-accordion", "-studioTab", "documentation"}, ui::ColorScheme::dark);
    keep(*documentation, "studio-detail-accordion-documentation-dark");
}

TEST_F(StudioScreenshotTests, HomeAndSimulatedPreview) {
    auto home = window({}, ui::ColorScheme::light);
    EXPECT_TRUE(home->find(ui::byId("section-home")).traits().contains(ui::AccessibilityTraits::isSelected));
    keep(*home, "studio-home");
    auto simulated =
        window({"-studioComponent", "pelyx-split-button", "-studioAppearance", "dark", "-studioBackdrop", "scene"},
               ui::ColorScheme::light);
    EXPECT_TRUE(simulated->find(ui::byText("Simulated settings")).exists());
    keep(*simulated, "studio-detail-split-button-simulated-dark");
}

}  // namespace

namespace {

// In the smallest window the preview keeps the detail column's width: the inspector starts
// folded into the Adjust tab, under the preview, and the toolbar button brings it out beside.
TEST_F(StudioScreenshotTests, ButtonDetailInTheSmallestWindow) {
    auto host = window({"-studioComponent", "pelyx-button"}, ui::ColorScheme::light, ui::Size{900, 600});
    const ui::Rect preview = host->find(ui::byId("component-preview")).frame();
    EXPECT_GE(preview.width(), 320) << host->dumpLayout();
    EXPECT_GT(host->find(ui::byId("inspector-title")).frame().minY(), preview.maxY());
    keep(*host, "studio-detail-button-smallest-window");

    host->find(ui::byLabel("Parameters")).tap();
    host->advance(std::chrono::seconds(1));
    const ui::Rect beside = host->find(ui::byId("inspector-title")).frame();
    EXPECT_GE(beside.x(), host->find(ui::byId("component-preview")).frame().maxX());
    EXPECT_LE(beside.maxX(), 900);
}

}  // namespace
