/*
 * Describes the audio player to the studio: one set of inspector keys drives both a live preview
 * and a Swift snippet. audioPlayerPreview copies the values into SilentAudioPreview, whose body
 * builds the player on a silent playback held in view state. audioPlayerSnippet reads the same
 * keys and writes the matching call, leaving out empty texts and settings equal to the kit's
 * defaults. A condition changed in one of the two has to change in the other, or the code shown no
 * longer matches the picture.
 */
#include "DODivadExamples/SampleArtwork.h"
#include "DODivadMedia/PelyxAudioPlayer.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Media/MediaDescriptors.h"
#include "PelyxStudioKit/Descriptors/Media/internal/SampleWaveforms.h"
#include "PelyxStudioKit/Descriptors/Media/internal/SilentPlayback.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace audio_player_descriptor {
namespace {

const TextKey title{"title", StudioKey("Title"), {.default_ = "Harbour Lines", .maxLength = 60}};
const TextKey subtitle{
    "subtitle", StudioKey("Subtitle"), {.default_ = "The Slow Coast \u00b7 Episode 12", .maxLength = 80}};
const ChoiceKey<PelyxAudioPlayerStyle> style{"style",
                                             StudioKey("Style"),
                                             {{PelyxAudioPlayerStyle::expanded, "expanded", StudioKey("Expanded")},
                                              {PelyxAudioPlayerStyle::compact, "compact", StudioKey("Compact")}}};
// The option id is the interval in seconds, as the snippet writes it.
const ChoiceKey<int> skip{"skip",
                          StudioKey("Skip interval"),
                          {{5, "5", StudioKey("5 s")},
                           {10, "10", StudioKey("10 s")},
                           {15, "15", StudioKey("15 s")},
                           {30, "30", StudioKey("30 s")},
                           {45, "45", StudioKey("45 s")},
                           {60, "60", StudioKey("60 s")}},
                          15};
const ToggleKey artwork{"artwork", StudioKey("Artwork"), true};
const ToggleKey withWaveform{"waveform", StudioKey("Waveform"), false};
const ToggleKey available{"available", StudioKey("Playable"), true};

// The kit player on a silent recording of its own, 76 s into 215 s (nothing to play when
// unavailable), paused; the clock runs it on while it plays.
struct SilentAudioPreview : ui::Component<SilentAudioPreview> {
    // Inside this struct the fields title, subtitle and style hide the inspector keys of the same
    // names, so body reads plain values and not keys.
    std::string title;
    std::string subtitle;
    // Read from the kit's options, so a preview built without this field skips by the kit's own
    // interval.
    double skipInterval = PelyxAudioPlayer::Options{}.skipInterval;
    bool showsArtwork = true;
    bool showsWaveform = false;
    PelyxAudioPlayerStyle style = PelyxAudioPlayerStyle::expanded;
    // Used just while the playback is being made. A later change shows because audioPlayerPreview
    // gives the view a new identity, and with it new state.
    bool isAvailable = true;

    ui::View body(ui::Context& cx) const {
        // Held as view state so that a redraw keeps the position; a playback made directly in body
        // would jump back to its start each time. The available one stands at 1:16 of 3:35, the
        // other at 0 of 0.
        const auto playback = cx.lazyState<std::shared_ptr<SilentPlayback>>("playback", [this] {
            return isAvailable ? std::make_shared<SilentPlayback>(76, 215, SilentPlayback::Availability::available)
                               : std::make_shared<SilentPlayback>(0, 0, SilentPlayback::Availability::unavailable);
        });
        PelyxAudioPlayer::Options options{.skipInterval = skipInterval, .style = style};
        // An empty text leaves the option unset instead of passing an empty string. The snippet
        // drops the argument under the same test.
        if (!title.empty()) options.title = title;
        if (!subtitle.empty()) options.subtitle = subtitle;
        if (showsArtwork) options.artwork = SampleArtwork::image(1, {800, 600});
        if (showsWaveform) options.waveform = SampleWaveforms::audioPlayer();
        // The clock gets the very playback the player shows, so the position it moves is the one
        // on screen.
        return ui::View(PelyxAudioPlayer(*playback, std::move(options)))
            .frame({.maxWidth = 420})
            .modifier(SilentClock{.playback = *playback});
    }
};

// The skip key holds whole seconds as an int, hence the cast to the kit's double. The identity is
// derived from the values, so an edit in the inspector restarts the recording.
ui::View audioPlayerPreview(const InspectorValues& values) {
    return ui::View(SilentAudioPreview{
                        .title = values[title],
                        .subtitle = values[subtitle],
                        .skipInterval = static_cast<double>(values[skip]),
                        .showsArtwork = values[artwork],
                        .showsWaveform = values[withWaveform],
                        .style = values[style],
                        .isAvailable = values[available],
                    })
        .id(previewIdentity(values));
}

// Collects the arguments in the order they appear in the Swift call, then puts a comment line
// above it. Swift wants labelled arguments in their declared order, so the pushes below can't be
// reordered freely.
std::string audioPlayerSnippet(const InspectorValues& values) {
    const bool isAvailable = values[available];
    // The playback argument is present in both cases; just the file path tells them apart.
    std::vector<std::string> arguments{
        isAvailable ? R"(playback: PelyxAVAudioPlayback(url: URL(fileURLWithPath: "/path/to/episode.m4a")))"
                    : R"(playback: PelyxAVAudioPlayback(url: URL(fileURLWithPath: "/path/to/missing.m4a")))"};
    if (!values[title].empty()) arguments.push_back("title: " + SwiftLiteral::string(values[title]));
    if (!values[subtitle].empty()) arguments.push_back("subtitle: " + SwiftLiteral::string(values[subtitle]));
    const PelyxAudioPlayer::Options kitDefaults;
    // The option id is written as it stands, so 30 seconds gives "skipInterval: 30" with no
    // decimal part. The kit's own interval is left out.
    if (values[skip] != kitDefaults.skipInterval) arguments.push_back("skipInterval: " + skip.optionID(values[skip]));
    if (values[artwork]) arguments.push_back(R"(artwork: Image("cover"))");
    // The sample line is a plain sine: 0.21 radians a step makes a period of about 30 samples, so
    // 600 samples hold about 20 waves.
    if (values[withWaveform])
        arguments.push_back("waveform: PelyxWaveformData(samples: (0..<600).map { Float(sin(Double($0) * 0.21)) })");
    // The kit's default goes in beside the chosen style, and an empty result adds no argument.
    if (auto form = SnippetText::caseArgument("style", values[style], kitDefaults.style)) arguments.push_back(*form);
    const std::string comment =
        isAvailable
            ? "// Keep the playback in @State in a real view and give it your own audio file."
            : "// A playback whose item cannot be played reports isAvailable == false: the unavailable state is shown.";
    // Puts each argument on its own line, indented by four spaces, with the closing bracket back
    // at the margin.
    return comment + "\nPelyxAudioPlayer(\n    " + SnippetText::joined(arguments, ",\n    ") + "\n)";
}

// A variant names just the keys it sets. "plain" sets the subtitle to an empty text, which removes
// it from both the preview and the snippet; "unavailable" replaces the texts as well, so that they
// fit the state shown.
ComponentDescriptor audioPlayerDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-audio-player",
        .fields = {title, subtitle, style, skip, artwork, withWaveform, available},
        .variants =
            {
                {.id = "compact", .title = StudioKey("Compact"), .values = {style(PelyxAudioPlayerStyle::compact)}},
                {.id = "waveform", .title = StudioKey("Waveform"), .values = {withWaveform(true), skip(30)}},
                {.id = "plain", .title = StudioKey("No artwork"), .values = {artwork(false), subtitle("")}},
                {.id = "unavailable",
                 .title = StudioKey("Unavailable"),
                 .values = {available(false), title("Missing recording"),
                            subtitle("The file is no longer on this device")}},
            },
        .isComposable = true,
        .prefersStage = true,
        .preview = audioPlayerPreview,
        .snippet = audioPlayerSnippet,
    });
}

}  // namespace
}  // namespace audio_player_descriptor

// The keys and helpers stay in a namespace of their own because other descriptors use the same
// short names, such as style, title or layout, for their own keys.
ComponentDescriptor MediaDescriptors::audioPlayer() { return audio_player_descriptor::audioPlayerDescriptor(); }
