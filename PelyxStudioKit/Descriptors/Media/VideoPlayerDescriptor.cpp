/*
 * Describes the video player to the studio, covering two kit views under one descriptor. The
 * poster source shows PelyxVideoControls over a drawn picture, run by a silent playback; the other
 * three give PelyxVideoPlayer nothing to play. The source key therefore decides which view the
 * preview builds and which call the snippet writes, and the two functions branch on it separately.
 * Aspect ratio and label apply to all four sources, though the label becomes a title in one view
 * and an accessibility label in the other.
 */
#include "DODivadExamples/SampleArtwork.h"
#include "DODivadMedia/PelyxVideoControls.h"
#include "DODivadMedia/PelyxVideoPlayer.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Media/MediaDescriptors.h"
#include "PelyxStudioKit/Descriptors/Media/internal/SilentPlayback.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Video/MediaPlayer.h"

namespace video_player_descriptor {
namespace {

// The drawn poster under the kit's own controls, or the system player given nothing to play.
enum class VideoSource { poster, missingURL, noPlayer, emptyPlayer };
// Three shapes with a fixed ratio, and fill, which stands for having no ratio at all.
enum class VideoAspect { wide, classic, square, fill };

const ChoiceKey<VideoSource> source{"source",
                                    StudioKey("Source"),
                                    {{VideoSource::poster, "poster", StudioKey("Drawn poster, glass controls")},
                                     {VideoSource::missingURL, "missingURL", StudioKey("Missing URL")},
                                     {VideoSource::noPlayer, "noPlayer", StudioKey("No player")},
                                     {VideoSource::emptyPlayer, "emptyPlayer", StudioKey("Player without an item")}}};
const ChoiceKey<VideoAspect> aspect{"aspect",
                                    StudioKey("Aspect ratio"),
                                    {{VideoAspect::wide, "16x9", StudioKey("16:9")},
                                     {VideoAspect::classic, "4x3", StudioKey("4:3")},
                                     {VideoAspect::square, "1x1", StudioKey("1:1")},
                                     {VideoAspect::fill, "fill", StudioKey("Fill the space")}}};
const TextKey label{"label", StudioKey("Title"), {.default_ = "The Shore House \u00b7 Trailer", .maxLength = 60}};

constexpr double controlsSkipInterval = 10;  // seconds
constexpr int posterScene = 3;               // the pavilion on the shore

// Wide leaves the switch and shares the last return, so the function also has a result for a value
// outside the enum. An empty result means fill; classic gives about 1.33 and wide about 1.78.
std::optional<double> aspectRatio(VideoAspect choice) {
    switch (choice) {
        case VideoAspect::classic: return 4.0 / 3.0;
        case VideoAspect::square: return 1;
        case VideoAspect::fill: return std::nullopt;
        case VideoAspect::wide: break;
    }
    return 16.0 / 9.0;
}

// Lets an emptied text field count as no title, where a plain conversion would hand on a title of
// no characters.
std::optional<std::string> nonEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// The chosen source. The poster runs on a silent trailer, 48 s into 134 s and paused; the
// "player without an item" source keeps one empty platform player. Both are made the first
// time a preview with these values is shown.
struct VideoPreview : ui::Component<VideoPreview> {
    // In this struct source, aspectRatio and label are the fields, hiding the two keys and the
    // function of the same names. The ratio arrives already converted, and empty means fill.
    VideoSource source = VideoSource::poster;
    std::optional<double> aspectRatio;
    std::string label;

    // The three system player sources return from inside the switch. The poster breaks out of it,
    // so everything below the switch belongs to the poster alone.
    ui::View body(ui::Context& cx) const {
        switch (source) {
            // This case passes no URL and the next passes a null player, which lets both entry
            // points of the kit view be seen without media.
            case VideoSource::missingURL: return PelyxVideoPlayer::url(std::nullopt, aspectRatio, nonEmpty(label));
            case VideoSource::noPlayer: return PelyxVideoPlayer::player(nullptr, aspectRatio, nonEmpty(label));
            case VideoSource::emptyPlayer: {
                // Kept in view state so that redraws hand over the same player instead of making
                // another one each time.
                const auto player = cx.lazyState<std::shared_ptr<ui::MediaPlayer>>(
                    "emptyPlayer", [] { return ui::MediaPlayer::make(); });
                return PelyxVideoPlayer::player(*player, aspectRatio, nonEmpty(label));
            }
            case VideoSource::poster: break;
        }
        // The lambda captures nothing because the trailer's start is fixed: 0:48 of 2:14 whatever
        // the inspector says. The state keeps the position through redraws.
        const auto playback = cx.lazyState<std::shared_ptr<SilentPlayback>>("playback", [] {
            return std::make_shared<SilentPlayback>(48, 134, SilentPlayback::Availability::available);
        });
        // Controls and clock share one playback, so pressing play in the controls is what sets the
        // clock's position moving.
        return ui::View(
                   PelyxVideoControls(
                       *playback,
                       {.title = nonEmpty(label), .aspectRatio = aspectRatio, .skipInterval = controlsSkipInterval},
                       SampleArtwork{.index = posterScene}))
            .modifier(SilentClock{.playback = *playback});
    }
};

// Converts the aspect choice to a number before the component sees it. The identity changes with
// the values, which drops the old playback or player and makes a new one.
ui::View videoPlayerPreview(const InspectorValues& values) {
    return ui::View(VideoPreview{
                        .source = values[source], .aspectRatio = aspectRatio(values[aspect]), .label = values[label]})
        .frame({.maxWidth = 520, .maxHeight = 420})
        .id(previewIdentity(values));
}

// The text counterpart of aspectRatio, and the two must change together. Wide writes no argument
// and leaves the ratio to the kit, so fill has to say "nil" aloud; left out, it would read as
// wide.
std::optional<std::string> aspectArgument(VideoAspect choice) {
    switch (choice) {
        case VideoAspect::classic: return "aspectRatio: 4.0 / 3.0";
        case VideoAspect::square: return "aspectRatio: 1";
        case VideoAspect::fill: return "aspectRatio: nil";
        case VideoAspect::wide: break;
    }
    return std::nullopt;
}

// Builds the argument list in Swift's order: the source first, then the title for the controls,
// the ratio, and last the accessibility label for the system player.
std::string videoPlayerSnippet(const InspectorValues& values) {
    const VideoSource chosen = values[source];
    const std::string& title = values[label];
    std::vector<std::string> arguments;
    // The title is added inside the poster case because it has to stand before the ratio pushed
    // below.
    switch (chosen) {
        case VideoSource::emptyPlayer: arguments.push_back("player: AVPlayer()"); break;
        case VideoSource::noPlayer: arguments.push_back("player: nil"); break;
        case VideoSource::missingURL: arguments.push_back("url: nil"); break;
        case VideoSource::poster:
            arguments.push_back(R"(playback: PelyxAVAudioPlayback(url: URL(fileURLWithPath: "/path/to/trailer.mp4")))");
            if (!title.empty()) arguments.push_back("title: " + SwiftLiteral::string(title));
            break;
    }
    if (const std::optional<std::string> ratio = aspectArgument(values[aspect])) arguments.push_back(*ratio);
    // The controls take their picture as a trailing closure, so this call is finished here and the
    // lines below deal with the system player alone.
    if (chosen == VideoSource::poster)
        return "// Glass controls over a picture you draw. For the system player use PelyxVideoPlayer(url:).\n"
               "PelyxVideoControls(" +
               SnippetText::joined(arguments, ", ") +
               ") {\n"
               "    Color.black // replace with your player layer or a poster image\n"
               "}";
    // Comes after the ratio. A missing URL at 4:3 labelled "Trailer" gives PelyxVideoPlayer(url:
    // nil, aspectRatio: 4.0 / 3.0, accessibilityLabel: "Trailer").
    if (!title.empty()) arguments.push_back("accessibilityLabel: " + SwiftLiteral::string(title));
    // Of the calls that reach this point, just the empty player names AVPlayer, so it alone needs
    // the import note.
    const std::string requirement = chosen == VideoSource::emptyPlayer ? "// Requires: import AVKit\n" : "";
    return requirement + "// Give the player a real URL to get the system controls.\nPelyxVideoPlayer(" +
           SnippetText::joined(arguments, ", ") + ")";
}

// The variants reach a missing URL and an empty player but not the null player, which is chosen
// through the source field.
ComponentDescriptor videoPlayerDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-video-player",
        .fields = {source, aspect, label},
        .variants =
            {
                {.id = "classic",
                 .title = StudioKey("4:3"),
                 .values = {aspect(VideoAspect::classic), label("Studio visit \u00b7 Part 2")}},
                {.id = "unavailable", .title = StudioKey("Unavailable"), .values = {source(VideoSource::missingURL)}},
                {.id = "emptyPlayer",
                 .title = StudioKey("Player without an item"),
                 .values = {source(VideoSource::emptyPlayer)}},
                {.id = "fill", .title = StudioKey("Fill the space"), .values = {aspect(VideoAspect::fill)}},
            },
        .isComposable = false,
        .prefersStage = false,
        .preview = videoPlayerPreview,
        .snippet = videoPlayerSnippet,
    });
}

}  // namespace
}  // namespace video_player_descriptor

ComponentDescriptor MediaDescriptors::videoPlayer() { return video_player_descriptor::videoPlayerDescriptor(); }
