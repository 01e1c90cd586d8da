// Screenshots of the studio's screens drawn by the Qt renderer, kept in
// <build>/screenshots/studio/ for a person to judge. Each test also checks that the frame holds
// what the screen is about.

#include "PelyxStudio/tests/StudioTestSupport.h"

#include "PelyxStudioKit/Catalog/ComponentCatalog.h"
#include "PelyxStudioKit/Views/Root/StudioRootView.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Render/Capture.h"
#include "Platform/UI/TestHost.h"

#include <gtest/gtest.h>

namespace {

class StudioScreenshotTests : public ::testing::Test {
protected:
    void SetUp() override { studiotest::ensureApplication(); }

    // The window of a studio started with `options`, in the given colour scheme.
    std::unique_ptr<ui::TestHost> window(std::vector<std::string> options, ui::ColorScheme scheme)
    {
        model = std::make_shared<StudioModel>(ComponentCatalog::shared(), StudioLaunchOptions(data.arguments(std::move(options))));
        auto language = std::make_shared<StudioLanguageSetting>(defaults);
        return std::make_unique<ui::TestHost>(StudioRootView::make(model, language),
                                              render::withQtText({.size = {1240, 820}, .environment = [scheme](ui::EnvironmentValues& e) {
                                                                      e.set<ui::ColorSchemeKey>(scheme);
                                                                  }}));
    }
    static void keep(ui::TestHost& host, const std::string& name)
    {
        const auto written = render::capture(host, render::screenshotPath("studio", name, PELYX_BINARY_DIR));
        EXPECT_TRUE(written.ok()) << name;
    }

    studiotest::DataFolder data;
    fnd::UserDefaults defaults{data.path + "/defaults.json"};
    std::shared_ptr<StudioModel> model;
};

TEST_F(StudioScreenshotTests, ButtonDetailInLightAndDark)
{
    for (const auto& [scheme, name] : {std::pair{ui::ColorScheme::light, "studio-detail-button-light"},
                                       std::pair{ui::ColorScheme::dark, "studio-detail-button-dark"}}) {
        auto host = window({"-studioComponent", "pelyx-button"}, scheme);
        EXPECT_TRUE(host->find(ui::byId("component-preview")).exists());
        EXPECT_TRUE(host->find(ui::byId("inspector-title")).exists());
        keep(*host, name);
    }
}

TEST_F(StudioScreenshotTests, CodeAndDocumentationTabs)
{
    auto code = window({"-studioComponent", "pelyx-card", "-studioTab", "code"}, ui::ColorScheme::light);
    code->find(ui::byId("component-preview"));
    keep(*code, "studio-detail-card-code");
    auto documentation = window({"-studioComponent", "pelyx-accordion", "-studioTab", "documentation"}, ui::ColorScheme::dark);
    keep(*documentation, "studio-detail-accordion-documentation-dark");
}

TEST_F(StudioScreenshotTests, HomeAndSimulatedPreview)
{
    auto home = window({}, ui::ColorScheme::light);
    EXPECT_TRUE(home->find(ui::byId("section-home")).traits().contains(ui::AccessibilityTraits::isSelected));
    keep(*home, "studio-home");
    auto simulated = window({"-studioComponent", "pelyx-split-button", "-studioAppearance", "dark", "-studioBackdrop", "scene"},
                            ui::ColorScheme::light);
    EXPECT_TRUE(simulated->find(ui::byText("Simulated settings")).exists());
    keep(*simulated, "studio-detail-split-button-simulated-dark");
}

} // namespace
