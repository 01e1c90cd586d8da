// Screenshots of the studio's sections (home, catalogue gallery, favourites, settings), of the
// narrow window's tabs and of a capture window, drawn by the Qt renderer in light and dark and
// kept in <build>/screenshots/studio/ for a person to judge. Each one also checks that the frame
// holds what the screen is about.

#include "PelyxStudio/tests/StudioTestSupport.h"

#include "PelyxStudioKit/Catalog/ComponentCatalog.h"
#include "PelyxStudioKit/Views/Root/StudioRootView.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Render/Capture.h"
#include "Platform/UI/Navigation/SizeClass.h"
#include "Platform/UI/TestHost.h"

#include <gtest/gtest.h>

namespace {

constexpr ui::Size regularWindow{1240, 820};
constexpr ui::Size narrowWindow{420, 820};

const std::pair<ui::ColorScheme, const char*> schemes[] = {{ui::ColorScheme::light, "light"}, {ui::ColorScheme::dark, "dark"}};

class StudioSectionScreenshotTests : public ::testing::Test {
protected:
    void SetUp() override { studiotest::ensureApplication(); }

    // The window of a studio started with `options`, `size` points large, in the given scheme.
    std::unique_ptr<ui::TestHost> window(std::vector<std::string> options, ui::ColorScheme scheme, ui::Size size = regularWindow)
    {
        model = std::make_shared<StudioModel>(ComponentCatalog::shared(), StudioLaunchOptions(data.arguments(std::move(options))));
        auto language = std::make_shared<StudioLanguageSetting>(defaults);
        return std::make_unique<ui::TestHost>(StudioRootView::make(model, language),
                                              render::withQtText({.size = size, .environment = [scheme, size](ui::EnvironmentValues& e) {
                                                                      e.set<ui::ColorSchemeKey>(scheme);
                                                                      e.set<ui::HorizontalSizeClassKey>(ui::horizontalSizeClass(size.width));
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

TEST_F(StudioSectionScreenshotTests, HomeAndCatalogueGallery)
{
    for (const auto& [scheme, name] : schemes) {
        auto home = window({}, scheme);
        EXPECT_TRUE(home->find(ui::byId("home")).exists());
        EXPECT_TRUE(home->find(ui::byId("category-ai")).exists());
        keep(*home, std::string("section-home-") + name);

        auto gallery = window({"-studioSection", "catalog"}, scheme);
        EXPECT_TRUE(gallery->find(ui::byId("catalog-gallery")).exists());
        keep(*gallery, std::string("section-catalogue-gallery-") + name);
    }
    auto french = window({"-studioLanguage", "fr"}, ui::ColorScheme::light);
    EXPECT_TRUE(french->find(ui::byText("Cinquante composants natifs pour Liquid Glass.")).exists());
    keep(*french, "section-home-fr");
    auto smallest = window({"-studioSection", "catalog"}, ui::ColorScheme::light, {900, 600});
    keep(*smallest, "section-catalogue-gallery-smallest-window");
}

TEST_F(StudioSectionScreenshotTests, FavouritesEmptyAndKept)
{
    // The windows of one test share the data folder, and so the favourites.
    for (const auto& [scheme, name] : schemes) {
        auto empty = window({"-studioSection", "favorites"}, scheme);
        EXPECT_TRUE(empty->find(ui::byText("No favourite yet")).exists());
        keep(*empty, std::string("section-favourites-empty-") + name);
    }
    for (const char* id : {"pelyx-split-button", "pelyx-card", "pelyx-button"})
        model->favorites().toggle(id);
    for (const auto& [scheme, name] : schemes) {
        auto kept = window({"-studioSection", "favorites", "-studioComponent", "pelyx-card"}, scheme);
        EXPECT_TRUE(kept->find(ui::byId("component-pelyx-card").within(ui::byId("favorites"))).exists());
        keep(*kept, std::string("section-favourites-") + name);
    }
}

TEST_F(StudioSectionScreenshotTests, SettingsInEnglishAndFrench)
{
    for (const auto& [scheme, name] : schemes) {
        auto settings = window({"-studioSection", "settings"}, scheme);
        EXPECT_TRUE(settings->find(ui::byId("settings")).exists());
        keep(*settings, std::string("section-settings-") + name);
    }
    auto french = window({"-studioSection", "settings", "-studioLanguage", "fr"}, ui::ColorScheme::light);
    EXPECT_TRUE(french->find(ui::byText("Réglages")).exists());
    keep(*french, "section-settings-fr");
}

TEST_F(StudioSectionScreenshotTests, NarrowWindowTabs)
{
    for (const auto& [scheme, name] : schemes) {
        auto narrow = window({}, scheme, narrowWindow);
        EXPECT_EQ(model->section(), StudioSection::catalog);
        keep(*narrow, std::string("compact-catalogue-") + name);
    }
    auto detail = window({"-studioComponent", "pelyx-button"}, ui::ColorScheme::light, narrowWindow);
    EXPECT_TRUE(detail->find(ui::byId("component-preview")).exists());
    keep(*detail, "compact-detail-button");
    auto settings = window({"-studioSection", "settings"}, ui::ColorScheme::dark, narrowWindow);
    keep(*settings, "compact-settings-dark");
}

TEST_F(StudioSectionScreenshotTests, CaptureWindows)
{
    auto button = window({"-studioCapture", "1", "-studioComponent", "pelyx-split-button"}, ui::ColorScheme::light, {640, 420});
    EXPECT_TRUE(button->find(ui::byId("capture")).exists());
    keep(*button, "capture-split-button");
    auto card = window({"-studioCapture", "1", "-studioComponent", "pelyx-card", "-studioAppearance", "dark"}, ui::ColorScheme::light,
                       {640, 420});
    EXPECT_TRUE(card->find(ui::byId("capture")).exists());
    keep(*card, "capture-card-dark");
    auto accordion = window({"-studioCapture", "1", "-studioComponent", "pelyx-accordion", "-studioBackdrop", "scene"},
                            ui::ColorScheme::dark, {640, 420});
    keep(*accordion, "capture-accordion-scene");
}

} // namespace
