// Screenshots of the data components' detail screens, kept in <build>/screenshots/studio/data/:
// each component in light and dark, a variant of each, and the table and timeline in French.

#include "PelyxStudio/tests/StudioWindowFixture.h"
#include "tests/support/BuildFolders.h"

namespace {

using DataStudioScreenshotTests = StudioWindowFixture;

// The capture runs inside the expectation, so a failed write is reported under the picture's name
// while the test carries on.
void keepData(ui::TestHost& host, const std::string& name) {
    EXPECT_TRUE(render::capture(host, render::screenshotPath("studio/data", name, build::binaryFolder())).ok()) << name;
}

// One row of the table below. The component must begin with "pelyx-", as its first six characters
// are skipped for the file name, and the variant must be a real string, not null, because its
// first character is read.
struct Screen {
    const char* component;
    const char* variant;  // "": the defaults
    const char* shows;    // a text the preview must show
};

TEST_F(DataStudioScreenshotTests, EachDetailScreenInLightAndDark) {
    // Five components with two rows each, the defaults and then one variant; in two schemes that
    // makes twenty pictures.
    const std::vector<Screen> screens{
        {"pelyx-table", "", "Harbour Square"},     {"pelyx-table", "empty", "No station"},
        {"pelyx-chart", "", "Energy produced"},    {"pelyx-chart", "series", "South"},
        {"pelyx-metric-card", "", "vs last week"}, {"pelyx-metric-card", "failed", "The report could not be loaded."},
        {"pelyx-data-grid", "", "Canal loft"},     {"pelyx-data-grid", "fixed", "Maple house"},
        {"pelyx-timeline", "", "Order placed"},    {"pelyx-timeline", "titles", "Delivered"},
    };
    for (const Screen& screen : screens) {
        for (const auto& [scheme, suffix] :
             {std::pair{ui::ColorScheme::light, "light"}, std::pair{ui::ColorScheme::dark, "dark"}}) {
            // Built anew for each scheme, because a variant appends its own two arguments.
            std::vector<std::string> options{"-studioComponent", screen.component};
            std::string name = screen.component + 6;  // after "pelyx-"
            // An empty variant starts with the terminating zero, so the test is false and the
            // studio opens on the defaults. The table's first row gives "table-light", its second
            // "table-empty-light".
            if (*screen.variant) {
                options.insert(options.end(), {"-studioVariant", screen.variant});
                name += std::string("-") + screen.variant;
            }
            auto host = window(options, scheme);
            const ui::Rect preview = host->find(ui::byId("component-preview")).frame();
            const ui::TestElement shown = host->find(ui::byText(screen.shows));
            // ASSERT ends the whole test here, since the frame of a text that wasn't found can't
            // be compared; the screens after it are then not captured.
            ASSERT_TRUE(shown.exists()) << name;
            // The text must overlap the preview, so one found elsewhere in the window doesn't
            // pass. Partial overlap is enough.
            EXPECT_TRUE(preview.intersects(shown.frame())) << name;
            keepData(*host, name + "-" + suffix);
        }
    }
}

TEST_F(DataStudioScreenshotTests, TableAndTimelineInFrench) {
    auto table = window({"-studioLanguage", "fr", "-studioComponent", "pelyx-table"}, ui::ColorScheme::light);
    // The escapes spell "À l’heure", and those for the timeline below "Colis préparé".
    EXPECT_TRUE(table->find(ui::byText("\u00c0 l\u2019heure")).exists());
    keepData(*table, "table-fr");
    auto timeline = window({"-studioLanguage", "fr", "-studioComponent", "pelyx-timeline"}, ui::ColorScheme::dark);
    EXPECT_TRUE(timeline->find(ui::byText("Colis pr\u00e9par\u00e9")).exists());
    keepData(*timeline, "timeline-fr-dark");
}

}  // namespace
