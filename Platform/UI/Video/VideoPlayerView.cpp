/*
 * Builds the video view: the latest frame at the back, a control bar over it, and click, hover and
 * key handling around both. The body reads the player's observable getters, so a new frame or a
 * change of state leads to a rebuild with fresh values. Controls keep no playback state of their
 * own; buttons, sliders and keys all act on the shared player, whose reports then update the
 * picture and the bar.
 */
#include "Platform/UI/Video/VideoPlayerView.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/DurationFormat.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Controls/Slider.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Look/PlatformText.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Video/MediaItem.h"

namespace ui {
namespace {

// How far an arrow key seeks.
constexpr double arrowSeek = 5;

// Waiting to play counts as running, so a click while a stream is still buffering pauses it.
void togglePlayback(const std::shared_ptr<MediaPlayer>& player) {
    if (player->timeControlStatus() == TimeControlStatus::paused)
        player->play();
    else
        player->pause();
}

// Keeps the target inside the item: with a length of 100, going 5 forward from 98 lands on 100,
// and 5 back from 3 lands on 0. While the length is unknown (0) there is no upper limit.
void seekBy(const std::shared_ptr<MediaPlayer>& player, double delta) {
    const double duration = player->duration();
    double target = std::max(0.0, player->currentTime() + delta);
    if (duration > 0) target = std::min(target, duration);
    player->seek(MediaTime::fromSeconds(target));
}

// The picture alone carries no words, so the label serves both assistive technology and the
// pointer's help text.
View controlButton(const std::string& symbol, const std::string& label, std::function<void()> action) {
    return Button(View(Image::system(symbol).font(Font::system(15, FontWeight::semibold)).frame(28, 28)),
                  std::move(action))
        .buttonStyle(PlainButtonStyle{})
        .foregroundStyle(Color::white)
        .accessibilityLabel(label)
        .help(label);
}

View controlBar(const std::shared_ptr<MediaPlayer>& player, const EnvironmentValues& environment) {
    const bool isPlaying = player->timeControlStatus() != TimeControlStatus::paused;
    // A length of 0 means unknown: the seek slider is then disabled and gets the range 0 to 1, so
    // that its range is not empty.
    const double duration = std::max(0.0, player->duration());
    // With an unknown length the position is its own upper bound, so the clock of a live stream
    // still counts up. With a known one, a position slightly past the end is shown as the end.
    const double position =
        std::clamp(player->currentTime(), 0.0, duration > 0 ? duration : std::max(0.0, player->currentTime()));
    // Reads the player at each call rather than capturing `position`, so the slider does not work
    // from an old value.
    Binding<double> seekPosition([player] { return std::max(0.0, player->currentTime()); },
                                 [player](const double& seconds) { player->seek(MediaTime::fromSeconds(seconds)); });
    // Muting shows as level 0 while the player keeps its volume: muted at 0.7, the slider stands
    // at 0 and returns to 0.7 on unmuting.
    Binding<double> volume([player] { return player->isMuted() ? 0.0 : player->volume(); },
                           [player](const double& level) {
                               // Dragging to 0 mutes and leaves the last positive volume stored;
                               // any level above 0 unmutes as well as setting the volume.
                               player->setMuted(level <= 0);
                               if (level > 0) player->setVolume(level);
                           });
    // Volume 0 counts as silent even when not muted, so the button then offers to unmute.
    const bool isSilent = player->isMuted() || player->volume() <= 0;
    const Font clockFont = Font::caption.monospacedDigit();
    return HStack(
               VerticalAlignment::center, 8,
               {controlButton(isPlaying ? "pause.fill" : "play.fill",
                              platformText(isPlaying ? "Pause" : "Play", environment),
                              [player] { togglePlayback(player); }),
                Text(videoClockText(position, environment)).font(clockFont).foregroundStyle(Color::white),
                Slider(Text(platformText("Playback position", environment)), seekPosition, {0, std::max(duration, 1.0)})
                    .disabled(duration <= 0)
                    .frame({.minWidth = 60, .maxWidth = infinity}),
                Text("\u2212" + videoClockText(std::max(0.0, duration - position), environment))
                    .font(clockFont)
                    .foregroundStyle(Color::white),
                controlButton(isSilent ? "speaker.slash.fill" : "speaker.wave.2.fill",
                              platformText(isSilent ? "Unmute" : "Mute", environment),
                              [player, isSilent] {
                                  player->setMuted(!isSilent);
                                  // Unmuting alone would stay inaudible at volume 0, so the volume
                                  // goes to full.
                                  if (isSilent && player->volume() <= 0) player->setVolume(1);
                              }),
                Slider(Text(platformText("Volume", environment)), volume, {0, 1}).frame(70, std::nullopt)})
        .padding(EdgeSet::horizontal, 10)
        .padding(EdgeSet::vertical, 4)
        .background(Color::black.opacity(0.6), RoundedRectangle(8))
        .padding(8)
        .environment<ColorSchemeKey>(ColorScheme::dark);
}

}  // namespace

std::string videoClockText(double seconds, const EnvironmentValues& environment) {
    // Rounds down, so 65.9 shows as 1:05 and a second appears only once it has passed. Negative,
    // infinite and NaN values show as zero.
    const double whole = std::isfinite(seconds) ? std::floor(std::max(seconds, 0.0)) : 0;
    const auto pattern =
        whole >= 3600 ? fnd::DurationFormat::Pattern::hourMinuteSecond : fnd::DurationFormat::Pattern::minuteSecond;
    return fnd::DurationFormat(pattern).locale(environment.get<LocaleKey>()).format(whole);
}

View VideoPlayerView::body(Context& cx) const {
    const EnvironmentValues& environment = cx.environment();
    const auto isHovered = cx.state<bool>("isHovered", false);
    const auto focus = cx.focusState("focus");
    const std::shared_ptr<MediaPlayer> player = player_;
    // A copy of the frame, whose shared image stays valid for this build even if a newer frame
    // replaces it in the player.
    const VideoFrame frame = player->currentFrame();
    const bool showsControls =
        player->timeControlStatus() == TimeControlStatus::paused || isHovered.get() || focus.get();

    // Before the first frame, or for audio, a clear fill takes the picture's place, so the black
    // background shows and the click area remains.
    View picture = frame.image
                       ? View(Image::decorative(frame.image).resizable().aspectRatio(std::nullopt, ContentMode::fit))
                       : View(Color::clear);
    return ZStack(Alignment::bottom, {Color::black,
                                      picture.frame({.maxWidth = infinity, .maxHeight = infinity})
                                          .contentShape(Rectangle())
                                          .onTapGesture([player] { togglePlayback(player); }),
                                      when(showsControls && player->currentItem() != nullptr,
                                           [&] { return controlBar(player, environment); })})
        .clipped()
        .focusable()
        .focused(focus)
        .onHover([isHovered](bool hovering) { isHovered.set(hovering); })
        .onKeyPress([player](const KeyPress& press) {
            // Only plain or Shift presses are handled; with any other modifier the key is left for
            // others, such as shortcuts.
            if (!press.modifiers.isEmpty() && press.modifiers != EventModifiers::shift) return KeyPressResult::ignored;
            if (press.key == KeyEquivalent::space)
                togglePlayback(player);
            else if (press.key == KeyEquivalent::leftArrow)
                seekBy(player, -arrowSeek);
            else if (press.key == KeyEquivalent::rightArrow)
                seekBy(player, arrowSeek);
            else
                return KeyPressResult::ignored;
            // Reached only after one of the three keys acted; other keys return ignored above.
            return KeyPressResult::handled;
        })
        .accessibilityElement(AccessibilityChildBehavior::contain)
        .accessibilityLabel(platformText("Video", environment));
}

}  // namespace ui
