// Screenshots of the detail screens of the form and selection controls drawn by the Qt
// renderer, kept in <build>/screenshots/studio/forms/ for a person to judge.

#include "PelyxStudio/tests/StudioWindowFixture.h"
#include "tests/support/BuildFolders.h"

namespace {

using FormsSelectionScreenshotTests = StudioWindowFixture;

// Takes the finished file name, scheme ending included, and reports a failed capture under it
// without stopping the test.
void keepForms(ui::TestHost& host, const std::string& name) {
    EXPECT_TRUE(render::capture(host, render::screenshotPath("studio/forms", name, build::binaryFolder())).ok())
        << name;
}

TEST_F(FormsSelectionScreenshotTests, EveryDetailScreenInLightAndDark) {
    for (const char* id :
         {"pelyx-text-field", "pelyx-secure-field", "pelyx-search-field", "pelyx-text-area", "pelyx-otp-field",
          "pelyx-toggle", "pelyx-slider", "pelyx-picker", "pelyx-segmented-control", "pelyx-stepper"}) {
        // The endings carry their own hyphen here, so they are appended directly: "pelyx-toggle"
        // in dark becomes "toggle-dark".
        for (const auto& [scheme, suffix] :
             {std::pair{ui::ColorScheme::light, "-light"}, std::pair{ui::ColorScheme::dark, "-dark"}}) {
            auto host = window({"-studioComponent", id}, scheme);
            // The expected name comes from the catalog, not from a literal, so renaming a
            // component needs no change here. It must show at least twice; a single occurrence
            // fails. Each id listed above has to be in the catalog, as its descriptor is
            // dereferenced at once.
            EXPECT_GE(host->count(ui::byText(DescriptorRegistry::catalog().descriptor(id)->info().name)), 2U) << id;
            EXPECT_TRUE(host->find(ui::byLabel("Reset parameters")).exists()) << id;
            keepForms(*host, std::string(id).substr(6) + suffix);
        }
    }
}

TEST_F(FormsSelectionScreenshotTests, PresetsInFrenchAndTheSystemSearch) {
    struct Shot {
        // The order matters: the loop below reads options[3] as the variant. Every row therefore
        // starts with -studioComponent, the id, -studioVariant and the variant, and puts further
        // arguments such as -studioLanguage after them. The first row gives "error", so the
        // element looked up is "variant-error".
        std::vector<std::string> options;
        ui::ColorScheme scheme;
        // Used as the file name unchanged, so the row itself has to tell its language or scheme
        // apart.
        const char* name;
    };
    // The first three rows run in French; the last two pass no language.
    const std::vector<Shot> shots{
        {{"-studioComponent", "pelyx-text-field", "-studioVariant", "error", "-studioLanguage", "fr"},
         ui::ColorScheme::light,
         "text-field-error-fr"},
        {{"-studioComponent", "pelyx-segmented-control", "-studioVariant", "menu", "-studioLanguage", "fr"},
         ui::ColorScheme::dark,
         "segmented-control-menu-fr-dark"},
        {{"-studioComponent", "pelyx-stepper", "-studioVariant", "bound", "-studioLanguage", "fr"},
         ui::ColorScheme::light,
         "stepper-fr"},
        {{"-studioComponent", "pelyx-search-field", "-studioVariant", "suggestions"},
         ui::ColorScheme::light,
         "search-field-system"},
        {{"-studioComponent", "pelyx-otp-field", "-studioVariant", "error"},
         ui::ColorScheme::dark,
         "otp-field-error-dark"},
    };
    for (const Shot& shot : shots) {
        auto host = window(shot.options, shot.scheme);
        // The preset named at launch is the one shown.
        EXPECT_TRUE(
            host->find(ui::byId("variant-" + shot.options[3])).traits().contains(ui::AccessibilityTraits::isSelected))
            << shot.name;
        keepForms(*host, shot.name);
    }
}

}  // namespace
