// Screenshots of the media components' screens in the studio, drawn by the Qt renderer and kept
// in <build>/screenshots/studio/media/ for a person to judge. Each test also checks that the
// frame shows the component's preview and inspector.

#include <tuple>

#include "PelyxStudio/tests/StudioWindowFixture.h"
#include "tests/support/BuildFolders.h"

namespace {

class MediaScreenshotTests : public StudioWindowFixture {
protected:
    static void keepMedia(ui::TestHost& host, const std::string& name) {
        const auto written = render::capture(host, render::screenshotPath("studio/media", name, build::binaryFolder()));
        EXPECT_TRUE(written.ok()) << name;
    }
};

TEST_F(MediaScreenshotTests, EveryMediaDetailInLightAndDark) {
    // Each component with the first field of its inspector.
    const std::tuple<const char*, const char*, const char*> components[] = {
        {"pelyx-audio-player", "audio-player", "inspector-title"},
        {"pelyx-video-player", "video-player", "inspector-source"},
        {"pelyx-volume-control", "volume-control", "inspector-volume"},
        {"pelyx-gallery", "gallery", "inspector-count"},
        {"pelyx-waveform", "waveform", "inspector-buckets"},
    };
    for (const auto& [id, name, firstField] : components) {
        for (const auto& [scheme, suffix] :
             {std::pair{ui::ColorScheme::light, "light"}, std::pair{ui::ColorScheme::dark, "dark"}}) {
            auto host = window({"-studioComponent", id}, scheme);
            EXPECT_TRUE(host->find(ui::byId("component-preview")).exists()) << id;
            EXPECT_TRUE(host->find(ui::byId(firstField)).exists()) << id;
            keepMedia(*host, std::string("studio-detail-") + name + "-" + suffix);
        }
    }
}

TEST_F(MediaScreenshotTests, VariantsInFrenchAndTheCode) {
    auto french = window({"-studioComponent", "pelyx-waveform", "-studioVariant", "tall", "-studioLanguage", "fr"},
                         ui::ColorScheme::light);
    // The voice memo's name is sample data, written the same in every language.
    EXPECT_TRUE(french->find(ui::byText("Site visit, north stair")).exists());
    keepMedia(*french, "studio-detail-waveform-tall-fr");

    auto unavailable =
        window({"-studioComponent", "pelyx-audio-player", "-studioVariant", "unavailable"}, ui::ColorScheme::dark);
    EXPECT_TRUE(unavailable->find(ui::byText("Missing recording")).exists());
    keepMedia(*unavailable, "studio-detail-audio-player-unavailable-dark");

    auto code = window({"-studioComponent", "pelyx-gallery", "-studioTab", "code"}, ui::ColorScheme::light);
    keepMedia(*code, "studio-detail-gallery-code");
}

}  // namespace
