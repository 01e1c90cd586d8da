/*
 * Draws fixed sample content into image files and checks that the capture succeeded, that glass
 * regions appear exactly when transparency is not reduced, and that the file has a minimum size.
 * The content is computed from constants, so runs start from the same input. sheet arranges it,
 * and capture hosts a view under the conditions of a Shot, waits for pictures if asked to, and
 * returns the path it wrote.
 */
#include <cmath>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "DODivadMedia/PelyxAudioPlayer.h"
#include "DODivadMedia/PelyxGallery.h"
#include "DODivadMedia/PelyxGalleryViewer.h"
#include "DODivadMedia/PelyxVideoControls.h"
#include "DODivadMedia/PelyxVideoPlayer.h"
#include "DODivadMedia/PelyxVolumeControl.h"
#include "DODivadMedia/PelyxWaveform.h"
#include "MediaTestSupport.h"
#include "Platform/Foundation/MainActor.h"
#include "Platform/Render/Testing/HostCapture.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Stacks.h"
#include "tests/support/BuildFolders.h"

// The media components through the Qt renderer, for a person (and CI) to look at under
// <build folder>/screenshots/media/: the sheet in light, dark, opaque (the kit's Reduce
// Transparency override) and right-to-left, and the gallery's viewer.

namespace {

// A picture made of two colour bands and a sun, so posters and thumbnails differ.
std::shared_ptr<const ui::Bitmap> picture(int width, int height, std::uint32_t sky, std::uint32_t ground) {
    auto bitmap = std::make_shared<ui::Bitmap>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The sun's place and radius scale with the picture: at 160 × 120 it is a disc of
            // radius 16.8 around (112, 36), and the bands meet at 74.4, so rows 0 to 74 are sky.
            const bool isSun = std::hypot(x - width * 0.7, y - height * 0.3) < height * 0.14;
            const std::uint32_t rgb = isSun ? 0xFFE9A8 : (y < height * 0.62 ? sky : ground);
            std::uint8_t* p = bitmap->pixel(x, y);
            // Splits 0xRRGGBB into bytes, red first; each cast keeps the low eight bits of the
            // shifted value, so 0x8EC5E8 gives 8E, C5, E8. The fourth byte makes the pixel opaque.
            p[0] = static_cast<std::uint8_t>(rgb >> 16);
            p[1] = static_cast<std::uint8_t>(rgb >> 8);
            p[2] = static_cast<std::uint8_t>(rgb);
            p[3] = 255;
        }
    }
    return bitmap;
}

// A tone of about 17 samples a cycle under a slow envelope between 0.25 and 1, so no value leaves
// -1...1. In 72 bars each bar covers about 33 samples, almost two cycles, so the bars trace the
// envelope and not the tone.
std::vector<float> samples() {
    std::vector<float> values(2400);
    for (std::size_t j = 0; j < values.size(); ++j) {
        const double x = static_cast<double>(j);
        values[j] = static_cast<float>(std::sin(0.37 * x) *
                                       (0.25 + 0.75 * std::fabs(std::sin(x / 61 + 0.8) * std::sin(x / 170))));
    }
    return values;
}

std::vector<PelyxGalleryItem> galleryItems() {
    const std::uint32_t skies[] = {0x8EC5E8, 0xF4B183, 0xA9D3E6, 0xF7D9C4, 0xBFE0EE, 0xCFE8F3, 0x2F5BD8};
    const std::uint32_t grounds[] = {0x2F6F5E, 0x26324F, 0xC98F5B, 0x3E7CA6, 0x2E7D74, 0x6FA37A, 0xF4EFE6};
    std::vector<PelyxGalleryItem> items;
    // One index pairs a sky with a ground, so both tables need at least as many entries as this
    // loop has turns.
    for (int index = 0; index < 7; ++index)
        items.push_back(
            PelyxGalleryItem::withImage("photo-" + std::to_string(index + 1), "Scene " + std::to_string(index + 1),
                                        ui::Image::bitmap(picture(160, 120, skies[index], grounds[index]))));
    // An eighth item whose loader returns an error gives the gallery a failure to handle beside
    // the seven local pictures.
    items.push_back(PelyxGalleryItem::withLoader("broken", "An image that fails to load", [](std::stop_token) {
        return PelyxGalleryLoadError::failed("missing");
    }));
    return items;
}

ui::View sheet() {
    // The first three audio players share this playback, so they all stand at 76 of 215 whatever
    // their style.
    auto playing = std::make_shared<media_test::ManualPlayback>(76, 215);
    auto missing = std::make_shared<media_test::ManualPlayback>(0, 0, false);
    auto video = std::make_shared<media_test::ManualPlayback>(48, 134);
    // Static because the binding's closures use it without capturing it, and they are called after
    // sheet has returned.
    static double volume = 0.65;
    const ui::Binding<double> level([] { return volume; }, [](const double& value) { volume = value; });
    const ui::Image artwork = ui::Image::bitmap(picture(120, 120, 0xF4B183, 0x26324F));
    const ui::View left = ui::VStack(
        ui::HorizontalAlignment::leading, 16,
        {PelyxAudioPlayer(playing,
                          {.title = "Harbour Lines", .subtitle = "The Slow Coast · Episode 12", .artwork = artwork}),
         PelyxAudioPlayer(playing,
                          {.title = "Harbour Lines", .skipInterval = 30, .waveform = PelyxWaveformData(samples(), 64)}),
         PelyxAudioPlayer(playing,
                          {.title = "Harbour Lines", .subtitle = "Compact", .style = PelyxAudioPlayerStyle::compact}),
         PelyxAudioPlayer(missing, {.title = "Missing recording", .subtitle = "The file is no longer on this device"}),
         PelyxVolumeControl(level, {.showsValue = true})});
    const ui::View right = ui::VStack(
        ui::HorizontalAlignment::leading, 16,
        {PelyxVideoControls(video, {.title = "The Shore House · Trailer"},
                            ui::Image::bitmap(picture(320, 180, 0xF7D9C4, 0x3E7CA6)).resizable()),
         ui::View(PelyxWaveform(samples(), {.maxBuckets = 72, .progress = 0.35, .minimumHeight = 56})),
         ui::View(PelyxGallery(galleryItems(), {.layout = PelyxGalleryLayout::featured, .selection = "photo-2"}))
             .frame(std::nullopt, 330),
         ui::View(PelyxVideoPlayer::url(std::nullopt)).frame(std::nullopt, 120)});
    // The columns of 400 and 460, the 20 between them and the padding of 20 on both sides make
    // 920, which fits the width of 940 the test gives the window. The infinite frame lets the
    // background fill the rest.
    return ui::View(ui::HStack(ui::VerticalAlignment::top, 20,
                               {ui::View(left).frame(400, std::nullopt), ui::View(right).frame(460, std::nullopt)}))
        .padding(20)
        .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading})
        .background(ui::Color::windowBackground);
}

// The conditions of one capture. The defaults are light, not opaque and left-to-right, so a Shot
// names only what differs; its name goes into the screenshot path.
struct Shot {
    const char* name;
    ui::ColorScheme scheme = ui::ColorScheme::light;
    bool opaque = false;
    ui::LayoutDirection direction = ui::LayoutDirection::leftToRight;
};

class MediaSheetScreenshot : public ::testing::TestWithParam<Shot> {};

// `isReady`: what to wait for (pictures loaded off the main thread) before the capture.
std::string capture(ui::View view, const Shot& shot, ui::Size size,
                    const std::function<bool(ui::TestHost&)>& isReady = {}) {
    const std::string path = render::screenshotPath("media", shot.name, build::binaryFolder());
    // Wrapped before the host is built, because the host takes the view in its constructor.
    if (shot.opaque) view = view.modifier(pelyxAccessibilityOverrides({.reduceTransparency = true}));
    ui::TestHost host(view,
                      render::withQtText({.size = size, .environment = [shot](ui::EnvironmentValues& environment) {
                                              environment.set<ui::ColorSchemeKey>(shot.scheme);
                                              environment.set<ui::LayoutDirectionKey>(shot.direction);
                                          }}));
    // Results from loader threads can arrive only while the main actor runs. Each check updates
    // the host first, so isReady looks at the current display list and not at the one from before
    // the load.
    if (isReady)
        fnd::MainActor::shared().runUntil(
            [&] {
                host.update();
                return isReady(host);
            },
            fnd::seconds(5));
    EXPECT_TRUE(render::capture(host, path).ok()) << path;
    // One comparison covers both directions: no glass under the opaque override, at least one
    // region otherwise. It applies to the viewer as well, whose shots are never opaque, so the
    // viewer must draw glass of its own.
    EXPECT_EQ(host.displayList().all<ui::display::GlassRegion>().empty(), shot.opaque);
    return path;
}

TEST_P(MediaSheetScreenshot, IsDrawnForAPersonToJudge) {
    const std::string path = capture(sheet(), GetParam(), {940, 1000});
    // A floor on the file size is a coarse guard against an empty picture; it does not judge
    // layout or colours.
    EXPECT_GT(std::filesystem::file_size(path), 20'000u);
}

INSTANTIATE_TEST_SUITE_P(Conditions, MediaSheetScreenshot,
                         ::testing::Values(Shot{"media-light"}, Shot{"media-dark", ui::ColorScheme::dark},
                                           Shot{"media-opaque", ui::ColorScheme::light, true},
                                           Shot{"media-rtl", ui::ColorScheme::light, false,
                                                ui::LayoutDirection::rightToLeft}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so media-light has to become medialight.
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

TEST(MediaViewerScreenshot, ShowsAPageWithItsCounterAndButtons) {
    const auto items = galleryItems();
    // The constant binding holds the viewer on index 1, the second of eight items, so both shots
    // show the same page.
    for (const Shot& shot : {Shot{"viewer-light"}, Shot{"viewer-dark", ui::ColorScheme::dark}}) {
        const std::string path = capture(ui::View(PelyxGalleryViewer(items, std::make_shared<PelyxImageCache>(8),
                                                                     ui::Binding<int>::constant(1), [] {}))
                                             .background(ui::Color::windowBackground),
                                         shot, {620, 460}, [](ui::TestHost& host) {
                                             // A bitmap in the display list means the picture has
                                             // arrived; without this wait the capture could be
                                             // taken while it still loads.
                                             return !host.displayList().all<ui::display::DrawBitmap>().empty();
                                         });
        // The floor is lower than the sheet's because this window is much smaller, 620 × 460
        // against 940 × 1000.
        EXPECT_GT(std::filesystem::file_size(path), 5'000u);
    }
}

}  // namespace
