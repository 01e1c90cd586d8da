// Screenshots of the studio's sections (home, catalogue gallery, favourites, settings), of the
// narrow window's tabs and of a capture window, drawn by the Qt renderer in light and dark and
// kept in <build>/screenshots/studio/ for a person to judge. Each one also checks that the frame
// holds what the screen is about.

#include "PelyxStudio/tests/StudioWindowFixture.h"

namespace {

// Each test opens studio windows through the fixture's `window` with launch options, looks up
// elements by identifier, label or text, and hands the frame to `keep` under a name. Most tests
// loop over this table, whose second member ends the frame's name: "section-home-" gives
// "section-home-light", then "section-home-dark". Steps that go beyond launch options act on
// `model` or on the window itself, by a tap or a drag. Order matters inside a test, since what one
// window leaves in the data folder is there for the next.
const std::pair<ui::ColorScheme, const char*> schemes[] = {{ui::ColorScheme::light, "light"},
                                                           {ui::ColorScheme::dark, "dark"}};

class StudioSectionScreenshotTests : public StudioWindowFixture {};

TEST_F(StudioSectionScreenshotTests, HomeAndCatalogueGallery) {
    for (const auto& [scheme, name] : schemes) {
        auto home = window({}, scheme);
        EXPECT_TRUE(home->find(ui::byId("home")).exists());
        EXPECT_TRUE(home->find(ui::byId("category-ai")).exists());
        // The search is limited to the gallery, so a match elsewhere on the home screen can't
        // stand in for the card.
        const auto card = [&home](const char* id) {
            return home->find(ui::byId(id).within(ui::byId("catalog-gallery"))).frame();
        };
        EXPECT_EQ(card("component-pelyx-button").minY(),
                  card("component-pelyx-floating-button").minY());  // side by side
        for (const char* title : {"Data", "Maps"})                  // each chip's title on one line
            EXPECT_LT(home->find(ui::byText(title).within(ui::byId("category-chips"))).frame().height(), 20) << title;
        // `name` is a plain C string, so one side has to be a `std::string` for `+` to join them.
        keep(*home, std::string("section-home-") + name);

        auto gallery = window({"-studioSection", "catalog"}, scheme);
        EXPECT_TRUE(gallery->find(ui::byId("catalog-gallery")).exists());
        keep(*gallery, std::string("section-catalogue-gallery-") + name);
    }
    auto french = window({"-studioLanguage", "fr"}, ui::ColorScheme::light);
    EXPECT_TRUE(french->find(ui::byText("Cinquante composants natifs pour Liquid Glass.")).exists());
    keep(*french, "section-home-fr");
    // The filter is set on the model after the window opens, so the window must be updated before
    // its empty state can be found and kept.
    auto nothing = window({"-studioSection", "catalog"}, ui::ColorScheme::dark);
    model->setFilter(CatalogFilter{.query = "zebra"});
    nothing->update();
    EXPECT_TRUE(nothing->find(ui::byText("No Results")).exists());
    keep(*nothing, "section-catalogue-gallery-no-results-dark");
    auto smallest = window({"-studioSection", "catalog"}, ui::ColorScheme::light, ui::Size{900, 600});
    keep(*smallest, "section-catalogue-gallery-smallest-window");
}

TEST_F(StudioSectionScreenshotTests, FavouritesEmptyAndKept) {
    // The windows of one test share the data folder, and so the favourites.
    for (const auto& [scheme, name] : schemes) {
        // Both empty frames must be taken before the toggles below, which fill the folder that
        // later windows read.
        auto empty = window({"-studioSection", "favorites"}, scheme);
        EXPECT_TRUE(empty->find(ui::byText("No favourite yet")).exists());
        keep(*empty, std::string("section-favourites-empty-") + name);
    }
    // Toggling adds these three because none is a favourite yet; an identifier listed twice would
    // be taken out again.
    for (const char* id : {"pelyx-split-button", "pelyx-card", "pelyx-button"}) model->favorites().toggle(id);
    for (const auto& [scheme, name] : schemes) {
        auto kept = window({"-studioSection", "favorites", "-studioComponent", "pelyx-card"}, scheme);
        EXPECT_TRUE(kept->find(ui::byId("component-pelyx-card").within(ui::byId("favorites"))).exists());
        keep(*kept, std::string("section-favourites-") + name);
        // Dragging the row 60 points to the left uncovers its Remove button. The button is never
        // pressed, so the dark pass still finds all three favourites.
        kept->find(ui::byId("component-pelyx-button").within(ui::byId("favorites"))).drag({-60, 0});
        EXPECT_TRUE(kept->find(ui::byLabel("Remove")).exists());
        keep(*kept, std::string("section-favourites-swiped-") + name);
    }
}

TEST_F(StudioSectionScreenshotTests, SettingsInEnglishAndFrench) {
    for (const auto& [scheme, name] : schemes) {
        auto settings = window({"-studioSection", "settings"}, scheme);
        EXPECT_TRUE(settings->find(ui::byId("settings")).exists());
        keep(*settings, std::string("section-settings-") + name);
        // The tap only brings up the question, which is left unanswered; the plain settings frame
        // is therefore kept first.
        settings->find(ui::byLabel("Reset the playground")).tap();
        EXPECT_TRUE(settings->find(ui::byText("Reset the playground?")).exists());
        keep(*settings, std::string("section-settings-reset-") + name);
    }
    auto french = window({"-studioSection", "settings", "-studioLanguage", "fr"}, ui::ColorScheme::light);
    EXPECT_TRUE(french->find(ui::byText("Réglages")).exists());
    keep(*french, "section-settings-fr");
}

TEST_F(StudioSectionScreenshotTests, NarrowWindowTabs) {
    for (const auto& [scheme, name] : schemes) {
        auto narrow = window({}, scheme, ui::UserInterfaceSizeClass::compact);
        // With no section option the compact window starts on the catalogue, whereas the regular
        // window in the first test starts on home.
        EXPECT_EQ(model->section(), StudioSection::catalog);
        keep(*narrow, std::string("compact-catalogue-") + name);
    }
    auto detail =
        window({"-studioComponent", "pelyx-button"}, ui::ColorScheme::light, ui::UserInterfaceSizeClass::compact);
    EXPECT_TRUE(detail->find(ui::byId("component-preview")).exists());
    keep(*detail, "compact-detail-button");
    auto settings = window({"-studioSection", "settings"}, ui::ColorScheme::dark, ui::UserInterfaceSizeClass::compact);
    keep(*settings, "compact-settings-dark");
}

TEST_F(StudioSectionScreenshotTests, CaptureWindows) {
    auto button = window({"-studioCapture", "1", "-studioComponent", "pelyx-split-button"}, ui::ColorScheme::light,
                         ui::Size{640, 420});
    EXPECT_TRUE(button->find(ui::byId("capture")).exists());
    keep(*button, "capture-split-button");
    // Here the dark look comes from the `-studioAppearance` option while the window's own scheme
    // stays light; the accordion below does the reverse, with a dark scheme and no appearance
    // option.
    auto card = window({"-studioCapture", "1", "-studioComponent", "pelyx-card", "-studioAppearance", "dark"},
                       ui::ColorScheme::light, ui::Size{640, 420});
    EXPECT_TRUE(card->find(ui::byId("capture")).exists());
    keep(*card, "capture-card-dark");
    auto accordion = window({"-studioCapture", "1", "-studioComponent", "pelyx-accordion", "-studioBackdrop", "scene"},
                            ui::ColorScheme::dark, ui::Size{640, 420});
    keep(*accordion, "capture-accordion-scene");
}

}  // namespace
