/*
 * Pins the exact Swift snippets that the media descriptors write, then checks the sample data and
 * the silent playback object. A snippet row pairs a MediaDescriptors builder with a variant name,
 * a map of inspector changes and the expected text, and expectSnippets takes the rows as one list.
 * Most expectations are joined from the string constants above each group, so editing a constant
 * changes several rows at once. The other tests call galleryItems, SampleWaveforms and
 * SilentPlayback directly and check limits, sharing and changes of state.
 */
#include "PelyxStudioKit/Descriptors/Media/MediaDescriptors.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "PelyxStudioKit/Descriptors/Media/internal/SampleWaveforms.h"
#include "PelyxStudioKit/Descriptors/Media/internal/SilentPlayback.h"
#include "support/DescriptorTestSupport.h"

namespace media_descriptors_tests {

namespace {

using descriptor_test::expectSnippets;
using V = InspectorValue;

// The raw literal ends at its last parenthesis and quote, so the text keeps two closing
// parentheses, for URL and for PelyxAVAudioPlayback. It has no comma or line break at its end: the
// rows add them before the next argument.
const std::string episode = R"(    playback: PelyxAVAudioPlayback(url: URL(fileURLWithPath: "/path/to/episode.m4a")))";
const std::string keepComment = "// Keep the playback in @State in a real view and give it your own audio file.\n";

// The skip interval shows when an argument is written: the default row omits it, the waveform
// variant writes 30 and the choice "60" writes 60. An empty subtitle and artwork set to false drop
// their arguments too. The title in the compact row is escaped: a quote gets a backslash and a
// real line break becomes backslash n, which keeps the Swift literal on one line.
TEST(MediaDescriptorsTests, AudioPlayerSnippetNamesTheFileAndTheArgumentsAwayFromTheKitDefaults) {
    // The changes in the fourth field apply on top of the variant in the third, so the waveform
    // row keeps the variant's skip interval and loses only artwork and subtitle.
    expectSnippets({
        {"defaults",
         &MediaDescriptors::audioPlayer,
         "",
         {},
         keepComment + "PelyxAudioPlayer(\n" + episode +
             ",\n"
             "    title: \"Harbour Lines\",\n"
             "    subtitle: \"The Slow Coast \u00b7 Episode 12\",\n"
             "    artwork: Image(\"cover\")\n"
             ")"},
        {"unavailable",
         &MediaDescriptors::audioPlayer,
         "unavailable",
         {},
         "// A playback whose item cannot be played reports isAvailable == false: the unavailable state is shown.\n"
         "PelyxAudioPlayer(\n"
         "    playback: PelyxAVAudioPlayback(url: URL(fileURLWithPath: \"/path/to/missing.m4a\")),\n"
         "    title: \"Missing recording\",\n"
         "    subtitle: \"The file is no longer on this device\",\n"
         "    artwork: Image(\"cover\")\n"
         ")"},
        {"plain",
         &MediaDescriptors::audioPlayer,
         "plain",
         {},
         keepComment + "PelyxAudioPlayer(\n" + episode + ",\n    title: \"Harbour Lines\"\n)"},
        {"waveform, skip 30",
         &MediaDescriptors::audioPlayer,
         "waveform",
         {{"artwork", V::bool_(false)}, {"subtitle", V::text("")}},
         keepComment + "PelyxAudioPlayer(\n" + episode +
             ",\n"
             "    title: \"Harbour Lines\",\n"
             "    skipInterval: 30,\n"
             "    waveform: PelyxWaveformData(samples: (0..<600).map { Float(sin(Double($0) * 0.21)) })\n"
             ")"},
        {"compact, skip 60, escaped title",
         &MediaDescriptors::audioPlayer,
         "compact",
         {{"skip", V::choice("60")},
          {"title", V::text("Say \"hi\"\nnow")},
          {"subtitle", V::text("")},
          {"artwork", V::bool_(false)}},
         keepComment + "PelyxAudioPlayer(\n" + episode +
             ",\n"
             "    title: \"Say \\\"hi\\\"\\nnow\",\n"
             "    skipInterval: 60,\n"
             "    style: .compact\n"
             ")"},
    });
}

// Ends inside the open PelyxWaveform call, so each row has to add the arguments and the closing
// parenthesis. The absolute product of two sines lies between 0 and 1, so the envelope lies
// between 0.25 and 1 and a sample stays within -1 and 1. SampleWaveformsFollowTheirFormulas checks
// the same formula in numbers, so a change to it belongs in both places.
const std::string samplesHeader =
    "// Synthetic samples: replace them with the amplitudes of your recording.\n"
    "let samples: [Float] = (0..<4_800).map { index in\n"
    "    let x = Double(index)\n"
    "    let envelope: Double = 0.25 + 0.75 * abs(sin(x / 310) * sin(x / 97 + 1.3))\n"
    "    return Float(sin(x * 0.21) * envelope)\n"
    "}\n"
    "PelyxWaveform(\n";

// Progress has three outcomes: 0.35 is written by default, the plain variant leaves the argument
// out, and an explicit 0 is still written. Zero must therefore not be treated as absent. Height
// works by comparison: 48 is dropped, while 56 and 96 are written. The aggregation stands between
// maxBuckets and progress because Swift wants labelled arguments in their declared order.
TEST(MediaDescriptorsTests, WaveformSnippetWritesTheSampleFormulaAndTheChangedArguments) {
    expectSnippets({
        {"defaults",
         &MediaDescriptors::waveform,
         "",
         {},
         samplesHeader + "    samples: samples,\n    maxBuckets: 72,\n    progress: 0.35,\n    minimumHeight: 56\n)"},
        {"rms",
         &MediaDescriptors::waveform,
         "rms",
         {},
         samplesHeader + "    samples: samples,\n    maxBuckets: 72,\n    aggregation: .rms,\n    progress: 0.35,\n    "
                         "minimumHeight: 56\n)"},
        {"no progress, the kit's bars",
         &MediaDescriptors::waveform,
         "plain",
         {},
         samplesHeader + "    samples: samples,\n    minimumHeight: 56\n)"},
        {"tall",
         &MediaDescriptors::waveform,
         "tall",
         {},
         samplesHeader + "    samples: samples,\n    maxBuckets: 72,\n    progress: 0.75,\n    minimumHeight: 96,\n    "
                         "showsPlayhead: false\n)"},
        {"progress 0 at the kit's height",
         &MediaDescriptors::waveform,
         "",
         {{"progress", V::number(0)}, {"height", V::number(48)}},
         samplesHeader + "    samples: samples,\n    maxBuckets: 72,\n    progress: 0\n)"},
    });
}

const std::string glassComment =
    "// Glass controls over a picture you draw. For the system player use PelyxVideoPlayer(url:).\n";
// Leaves the PelyxVideoControls call open. The rows append title and aspectRatio, each with its
// own leading comma, and poster supplies the closing parenthesis and the trailing closure, so
// trailer + poster is complete without either argument.
const std::string trailer =
    R"(PelyxVideoControls(playback: PelyxAVAudioPlayback(url: URL(fileURLWithPath: "/path/to/trailer.mp4")))";
const std::string poster = ") {\n    Color.black // replace with your player layer or a poster image\n}";
const std::string systemComment = "// Give the player a real URL to get the system controls.\n";

// The source picks both the view and the comment above it: the poster uses PelyxVideoControls, the
// other sources use PelyxVideoPlayer. The AVKit line comes first, and only where the snippet names
// AVPlayer. The aspect ratio is omitted at its default, and otherwise becomes 4.0 / 3.0, nil for
// fill or 1 for "1x1". An empty label removes the title or accessibilityLabel argument instead of
// writing an empty string.
TEST(MediaDescriptorsTests, VideoPlayerSnippetShowsTheControlsOrTheSystemPlayerBySource) {
    expectSnippets({
        {"defaults",
         &MediaDescriptors::videoPlayer,
         "",
         {},
         glassComment + trailer + ", title: \"The Shore House \u00b7 Trailer\"" + poster},
        {"classic",
         &MediaDescriptors::videoPlayer,
         "classic",
         {},
         glassComment + trailer + ", title: \"Studio visit \u00b7 Part 2\", aspectRatio: 4.0 / 3.0" + poster},
        {"fill",
         &MediaDescriptors::videoPlayer,
         "fill",
         {},
         glassComment + trailer + ", title: \"The Shore House \u00b7 Trailer\", aspectRatio: nil" + poster},
        {"untitled poster",
         &MediaDescriptors::videoPlayer,
         "",
         {{"label", V::text("")}},
         glassComment + trailer + poster},
        {"missing URL",
         &MediaDescriptors::videoPlayer,
         "unavailable",
         {},
         systemComment + "PelyxVideoPlayer(url: nil, accessibilityLabel: \"The Shore House \u00b7 Trailer\")"},
        {"empty player",
         &MediaDescriptors::videoPlayer,
         "emptyPlayer",
         {},
         "// Requires: import AVKit\n" + systemComment +
             "PelyxVideoPlayer(player: AVPlayer(), accessibilityLabel: \"The Shore House \u00b7 Trailer\")"},
        {"no player, square, untitled",
         &MediaDescriptors::videoPlayer,
         "",
         {{"source", V::choice("noPlayer")}, {"aspect", V::choice("1x1")}, {"label", V::text("")}},
         systemComment + "PelyxVideoPlayer(player: nil, aspectRatio: 1)"},
    });
}

// Joins the lines for indices 0 to count - 1 and ends each with a line break, so the closing
// bracket of the list starts a new line. A count of zero gives an empty string.
std::string galleryLines(int count) {
    std::string lines;
    for (int index = 0; index < count; ++index) lines += MediaDescriptors::galleryItemLine(index) + "\n";
    return lines;
}

const std::string galleryComment = "// Image(\"photo-1\") stands for an image of your asset catalogue.\n";
// Carries its own comma and line break, so it can follow the output of galleryLines directly.
const std::string brokenLine =
    "    PelyxGalleryItem(id: \"broken\", description: \"An image that fails to load\", load: { throw "
    "URLError(.fileDoesNotExist) }),\n";

TEST(MediaDescriptorsTests, GallerySnippetListsTheChosenPicturesAndItsArguments) {
    // These two literals fix the wording of a line. The rows below build their expectations with
    // galleryItemLine itself, so a wrong format there could go unnoticed without them. The index
    // counts from zero and the id from one: index 1 gives photo-2.
    EXPECT_EQ(
        MediaDescriptors::galleryItemLine(1),
        R"(    PelyxGalleryItem(id: "photo-2", description: "Harbour towers at dusk", image: Image("photo-2")),)");
    EXPECT_EQ(
        MediaDescriptors::galleryItemLine(8),
        R"(    PelyxGalleryItem(id: "photo-9", description: "Towers in morning haze", image: Image("photo-9")),)");
    // The variant sets the number of lines: 9 by default, 12 for grid, 4 for large, and 5 plus the
    // broken item for failing. An empty list closes on the same line, yet its selection is still
    // written.
    expectSnippets({
        {"defaults",
         &MediaDescriptors::gallery,
         "",
         {},
         galleryComment + "PelyxGallery(items: [\n" + galleryLines(9) +
             "], layout: .featured, selection: \"photo-2\")"},
        {"empty",
         &MediaDescriptors::gallery,
         "empty",
         {},
         galleryComment + "PelyxGallery(items: [], layout: .featured, selection: \"photo-2\")"},
        {"failing",
         &MediaDescriptors::gallery,
         "failing",
         {},
         galleryComment + "PelyxGallery(items: [\n" + galleryLines(5) + brokenLine + "], selection: \"photo-2\")"},
        {"grid",
         &MediaDescriptors::gallery,
         "grid",
         {},
         galleryComment + "PelyxGallery(items: [\n" + galleryLines(12) + "])"},
        {"large",
         &MediaDescriptors::gallery,
         "large",
         {},
         galleryComment + "PelyxGallery(items: [\n" + galleryLines(4) +
             "], minimumCellWidth: 152, selection: \"photo-2\")"},
    });
}

TEST(MediaDescriptorsTests, GalleryItemsAreTheSampleScenesThenAnItemThatNeverLoads) {
    // Thirty scenes are asked for and twelve come back; the flag adds the thirteenth item. The
    // flag works apart from the count, so a count of 0 with true still gives one item.
    const std::vector<PelyxGalleryItem> items = MediaDescriptors::galleryItems(30, true);
    // Ends the test on a mismatch, because the indexing and back() below are undefined on a vector
    // that is too short.
    ASSERT_EQ(items.size(), 13u);
    EXPECT_EQ(items[1].id, "photo-2");
    EXPECT_TRUE(items[1].localImage.has_value());
    EXPECT_EQ(items[11].id, "photo-12");
    const PelyxGalleryItem& broken = items.back();
    EXPECT_EQ(broken.id, "broken");
    EXPECT_FALSE(broken.localImage.has_value());
    ASSERT_TRUE(static_cast<bool>(broken.loader));
    // The second call must fail like the first, so a retry cannot turn this item into a loaded
    // one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto loaded = broken.loader({});
        ASSERT_FALSE(loaded.ok());
        EXPECT_EQ(loaded.error().kind, PelyxGalleryLoadError::Kind::failed);
    }
    EXPECT_TRUE(MediaDescriptors::galleryItems(0, false).empty());
    EXPECT_EQ(MediaDescriptors::galleryItems(0, true).size(), 1u);
}

// Levels 0 and 1 are written without decimals. The unmute level appears only in the muted row.
// Being disabled is not an argument but a modifier on its own line after the call.
TEST(MediaDescriptorsTests, VolumeControlSnippetWritesAConstantLevel) {
    expectSnippets({
        {"defaults",
         &MediaDescriptors::volumeControl,
         "",
         {},
         "PelyxVolumeControl(volume: .constant(0.65), showsValue: true)"},
        {"muted",
         &MediaDescriptors::volumeControl,
         "muted",
         {},
         "PelyxVolumeControl(volume: .constant(0), unmuteLevel: 0.4, showsValue: true)"},
        {"full",
         &MediaDescriptors::volumeControl,
         "full",
         {},
         "PelyxVolumeControl(volume: .constant(1), showsValue: true)"},
        {"bare", &MediaDescriptors::volumeControl, "bare", {}, "PelyxVolumeControl(volume: .constant(0.65))"},
        {"disabled",
         &MediaDescriptors::volumeControl,
         "disabled",
         {},
         "PelyxVolumeControl(volume: .constant(0.25), showsValue: true)\n.disabled(true)"},
    });
}

TEST(MediaDescriptorsTests, SampleWaveformsFollowTheirFormulas) {
    const std::vector<float>& samples = SampleWaveforms::waveformSamples();
    ASSERT_EQ(samples.size(), 4800u);
    const double x = 1234;
    // EXPECT_EQ compares the floats exactly, so the expected value is computed in double and
    // narrowed once at the end. The factors stand in another order than in the snippet text, which
    // is harmless: swapping the two operands of a multiplication gives the same double.
    EXPECT_EQ(samples[1234], static_cast<float>(std::sin(0.21 * x) *
                                                (0.25 + 0.75 * std::abs(std::sin(x / 97 + 1.3) * std::sin(x / 310)))));
    const PelyxWaveformData& audio = SampleWaveforms::audioPlayer();
    EXPECT_EQ(audio.sampleCount, 2400);
    // 2400 samples do not divide evenly by 64 (37.5 each), yet there must be exactly 64 buckets.
    EXPECT_EQ(audio.buckets.size(), 64u);
    // Compares addresses, since equal contents would not show that both calls return one object.
    EXPECT_EQ(&SampleWaveforms::audioPlayer(), &audio) << "made once and shared";
}

// --- Silent playback ------------------------------------------------------------------------------

// A recording of no length stands for a missing one.
SilentPlayback::Availability availability(double duration) {
    return duration > 0 ? SilentPlayback::Availability::available : SilentPlayback::Availability::unavailable;
}

// Each target is reached twice, by a seek and by one step over the distance from the start, and
// both must end at the same time. Past the end the step is 1000 - 76 = 924 and stops at 215;
// before the start it is -5 - 76 = -81 and stops at 0.
TEST(SilentPlaybackTests, SeeksAndStepsStayWithinTheRecording) {
    // Ordered comparisons with NaN are false, so a clamp built on them can let it through. NaN -
    // 76 is NaN again, so advance meets the same case.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double start, duration, target, expected;
    } cases[] = {
        {"before the start", 76, 215, -5, 0}, {"past the end", 76, 215, 1000, 215},
        {"not a number", 76, 215, nan, 0},    {"inside", 76, 215, 100.5, 100.5},
        {"unavailable", 0, 0, 30, 0},         {"unavailable, negative", 0, 0, -1, 0},
    };
    for (const Case& test : cases) {
        SilentPlayback playback(test.start, test.duration, availability(test.duration));
        playback.seek(test.target);
        EXPECT_EQ(playback.currentTime(), test.expected) << test.name;
        // A fresh object is needed because the seek has already moved the first one. The step
        // moves the time although play() was not called.
        SilentPlayback stepped(test.start, test.duration, availability(test.duration));
        stepped.advance(test.target - test.start);
        EXPECT_EQ(stepped.currentTime(), test.expected) << test.name << " (advance)";
    }
}

TEST(SilentPlaybackTests, PlaysFromTheStartAfterTheEndAndStopsWhenAStepReachesIt) {
    SilentPlayback playback(214, 215, SilentPlayback::Availability::available);
    playback.play();
    playback.seek(10);
    EXPECT_TRUE(playback.isPlaying()) << "seeking keeps playing";
    playback.seek(214.5);
    // 214.5 + 0.5 lands exactly on the duration, and reaching it is enough to stop; no overshoot
    // is needed.
    playback.advance(0.5);
    EXPECT_EQ(playback.currentTime(), 215);
    EXPECT_FALSE(playback.isPlaying());
    playback.play();
    EXPECT_EQ(playback.currentTime(), 0);
    EXPECT_TRUE(playback.isPlaying());

    // Repeating a state changes nothing observers could see.
    const auto notified = playback.notificationCount();
    playback.play();
    EXPECT_EQ(playback.notificationCount(), notified);
    playback.pause();
    playback.pause();
    // Two pauses give one notification, for the change from playing to paused.
    EXPECT_EQ(playback.notificationCount(), notified + 1);

    // Without an available recording play() is ignored, and neither the construction nor the
    // ignored call counts as a notification.
    SilentPlayback unavailable(0, 0, SilentPlayback::Availability::unavailable);
    unavailable.play();
    EXPECT_FALSE(unavailable.isPlaying());
    EXPECT_EQ(unavailable.notificationCount(), 0u);
}

}  // namespace

}  // namespace media_descriptors_tests
